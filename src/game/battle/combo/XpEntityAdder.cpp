/*
 * Collects earned experience and exchanges it for units of an item, showing the remainder as the
 * fill of an image. Every gain is stored before it is processed, so nothing is lost while the item
 * is unknown. The bullet variant finds its item first and then runs the same exchange.
 */
#include "game/battle/combo/XpEntityAdder.h"

#include "engine/canvas/UiImage.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"

namespace Thalor::Game {

void XpEntityAdder::Start()
{
    Animation->SetActive(false);
    m_Image = GetObject().Require<UiImage>();
    m_Image->SetFillAmount(0);
    GameEvents::XpEarned.Add(this, &XpEntityAdder::GameEvents_XpEarned);
}

void XpEntityAdder::GameEvents_XpEarned(int64_t deltaXp)
{
    m_Xp += deltaXp;
    ProcessXp();
}

int XpEntityAdder::ValueInXp() const
{
    const IXpValue* item = EntityId > 0 ? GameDatabase::Instance()->Find<IXpValue>(EntityId) : nullptr;
    return item ? item->ValueInXp() : 0;
}

void XpEntityAdder::ProcessXp()
{
    const int value = ValueInXp();
    if (value <= 0)
        return;

    // A meter that is exactly full waits for more.
    if (const int64_t units = (m_Xp - 1) / value; units > 0) {
        // With a value of 100, 250 points grant (250 - 1) / 100 = 2 units and leave 50, while
        // exactly 200 grant 1 and leave a full meter of 100.
        m_Xp -= units * value;
        GameDatabase::Instance()->AddEntity(EntityId, Math::TruncateToInt(double(units)));
        Animation->SetActive(true);
    }
    m_Image->SetFillAmount(float(double(m_Xp) / value));
}

void PlayerBulletXpAdder::ProcessXp()
{
    const Ref<Player> player = ActorManager::MainPlayer();
    // Settled once, at the first gain that finds a weapon in hand. The id is then kept, and the
    // points gathered until then count towards that bullet.
    if (EntityId == 0 && player && player->WP->Entity()) {
        const WeaponEntity& weapon = *player->WP->Entity();
        EntityId = (Golden ? weapon.GoldenBullet() : weapon.BigBullet()).Id;
        SetEnabled(true);
    }
    XpEntityAdder::ProcessXp();
}

}  // namespace Thalor::Game
