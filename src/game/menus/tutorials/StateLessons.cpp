/*
 * Answers from the current database, settings and save whether a lesson is due. Nothing is stored
 * here, so an answer can turn back to false, as when the weapon of WPIsAvailableTutorial is
 * bought.
 */
#include "game/menus/tutorials/StateLessons.h"

#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

int64_t PlayerLevel()
{
    return SaveGame::MyInstance()->XpToLevel();
}

}  // namespace

bool ChallengTutorial::IsAvailable()
{
    return std::ranges::any_of(GameDatabase::Instance()->Challenges(),
                               [](const Ref<ChallengeEntity>& challenge) { return challenge->CanUpgrade(); });
}

bool DayLightTutorial::IsAvailable()
{
    return GlobalSettings::GetDayLight() == Time;
}

bool ItemUnlockTutorial::IsAvailable()
{
    const auto* item = GameDatabase::Instance()->Find<EquipmentItemEntity>(ItemId);
    // An id that finds nothing gives false. The unlock level itself counts: level 5 is enough for
    // an item of level 5.
    return item && PlayerLevel() >= item->UnlockLevel;
}

bool WPIsAvailableTutorial::IsAvailable()
{
    const GameDatabase& database = *GameDatabase::Instance();
    const auto* weapon = database.Find<WeaponEntity>(WeaponId);
    return weapon && !database.IsWeaponBought(*weapon) && PlayerLevel() >= weapon->UnlockLevel;
}

}  // namespace Thalor::Game
