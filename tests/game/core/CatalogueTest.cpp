/*
 * These tests check the game's catalogue of enemies, weapons, equipment and challenges against the
 * rules that the rest of the game relies on. Most of them set the attack number or raise a game
 * event, then ask the database or a challenge for the result. The wave, the available enemies and
 * the battle scenes follow from the profile's attack number, so writing that one field moves the
 * whole game to another point. Challenge counts live in the profile and add up, which is why some
 * checks compare against an earlier count. The last test breaks a copy of the tuning data to see
 * how loading reports it.
 */
#include "engine/core/DataNode.h"
#include "engine/core/Strings.h"
#include "engine/platform/Assets.h"
#include "engine/storage/Files.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "game/attack/StandIns.h"
#include "game/core/Format.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/catalogue/SubAttackData.h"
#include "game/core/challenges/Challenges.h"
#include "game/core/profile/PrefsData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Thalor::Game {
namespace {

using enum EnemyType;
using testing::ElementsAre;

class Catalogue : public GameTest {
protected:
    // The result is dereferenced at once, so T has to be a challenge that the database holds.
    // Where several share a type, as the kill challenges do, look them up by name instead.
    template <class T>
    static T& Challenge()
    {
        return *Database().GetObject().GetInChildren<T>();
    }
};

TEST_F(Catalogue, EveryIdIsUniqueAndEveryTextExistsInBothLanguages)
{
    std::set<int> ids;
    // The insertion reports false for an id that is already in the set, and the path then names
    // the second item that uses it.
    for (const auto* item : Database().GetObject().GetAllInChildren<Framework::Managers::DbItem>())
        EXPECT_TRUE(ids.insert(item->Id).second) << Entity::GetPath(item);

    std::vector<std::string> keys;
    for (const GameEntity* offer : Database().GetObject().GetAllInChildren<GameEntity>())
        keys.insert(keys.end(), {offer->NameKey, offer->DescKey});
    for (const Ref<ChallengeEntity>& challenge : Database().Challenges())
        keys.insert(keys.end(), {challenge->TitleKey, challenge->DescFormatKey});
    for (const EnemyType type : AllEnemyTypes)
        keys.push_back(Database().GetEnemy(type).NameKey);

    for (const Framework::Language language : Framework::Localization::GetSupportedLanguages()) {
        Framework::Localization::SetSelectedLanguage(language);
        for (const std::string& key : keys)
            EXPECT_NE(Framework::Localization::GetText(key), "") << key;
    }
}

TEST_F(Catalogue, EachTypeIsIntroducedAloneOnTheFirstAttackOfAWave)
{
    std::vector<EnemyType> previewed;
    // The loop steps through the attacks until wave 30 is over, because the wave is worked out
    // from the attack number. The unordered match below then fails both for a type that is left
    // out and for one that is introduced twice.
    for (Profile().AttackNumber = 1; Database().WaveNumber() <= 30; ++Profile().AttackNumber) {
        if (!Database().IsEnemyIntroducedInThisAttack())
            continue;
        EXPECT_EQ(Database().AttackInWave(), 1);
        previewed.push_back(Database().GetIntroducedEnemyInThisAttack());
    }
    EXPECT_THAT(previewed, testing::UnorderedElementsAreArray(AllEnemyTypes));
    EXPECT_EQ(previewed.front(), Soldier1);
}

TEST_F(Catalogue, ATierWaitsSixAttacksForTheTierBelowHoweverHardTheAttack)
{
    // The huge difficulty rules itself out as the limit, leaving the attack number to decide.
    // Archer2 is missing at attacks 1 and 6 and appears exactly once at 7, six attacks after the
    // first.
    for (const auto& [attack, hasSecondTier] : {std::pair(1, false), {6, false}, {7, true}}) {
        Profile().AttackNumber = attack;
        EXPECT_EQ(std::ranges::count(Database().GetAvailableEnemies(100'000 + attack), Archer2), hasSecondTier);
    }
}

TEST_F(Catalogue, ARepeatedSubAttackBringsNoGiants)
{
    SubAttackData mixed;
    // Dragon3 is dropped along with Giant2 while Dragon1 stays, so the type's name alone does not
    // tell what counts as a giant. The others keep their order.
    mixed.Enemies = {Dragon1, Giant2, Hyena1, Dragon3};
    mixed.RemoveGiants();
    EXPECT_THAT(mixed.Enemies, ElementsAre(Dragon1, Hyena1));

    // When nothing would be left, a single Soldier1 takes the place of the removed enemies, so the
    // sub-attack is not empty.
    SubAttackData giants;
    giants.Enemies = {Giant1, Dragon4};
    giants.RemoveGiants();
    EXPECT_THAT(giants.Enemies, ElementsAre(Soldier1));
}

TEST_F(Catalogue, AnEnemyTypeGrowsInNumberOverItsSpanFromItsStart)
{
    auto& counts = Spawn<EnemyCountByDifficulty>([](EnemyCountByDifficulty& made) { made.StartDifficulty = 100; });
    // Just below the start of 100 there are none, and at 100 exactly there is one. The number then
    // climbs to 5 at 250 and 9 at 399, and stays at 10 however far the difficulty goes.
    for (const auto& [difficulty, count] : {std::pair(99.9f, 0), {100.0f, 1}, {250.0f, 5}, {399.0f, 9}, {5000.0f, 10}})
        EXPECT_EQ(counts.GetCount(difficulty), count) << difficulty;
}

TEST_F(Catalogue, WearPricesAndVideoOffersFollowTheirRules)
{
    WeaponEntity& first = *Database().Weapons().front();
    // Twice the permitted shots still give a damage share of 1, so wear is capped and does not run
    // past full.
    first.AddShoot(first.MaxShoot * 2);
    EXPECT_TRUE(first.IsFullyDamaged() && first.DamagePercent() == 1);
    EXPECT_TRUE(Database().IsWeaponBought(first) && !Database().GetPreviousWeapon(first));

    Database().Armor()->Upgrade().SetCurrentLevel(4);
    EXPECT_EQ(Database().Armor()->GetImagePath(), "Equipments/Armor4");
    EXPECT_EQ(Database().Armor()->Health(), Database().Armor()->HealthLevels.back());

    // At 0.2 diamonds a minute, 3600 seconds are 60 minutes and cost 60 * 0.2 = 12. No time left
    // at all still costs 1, the lowest price.
    Database().DiamondPerMinute = 0.2f;
    EXPECT_EQ(std::pair(Database().TimeToDiamond(0), Database().TimeToDiamond(3600)), std::pair(1, 12));
    // The bound is exclusive: 360 is refused and 361 accepted. The count ends at 1, so the refused
    // request did not add to it.
    EXPECT_FALSE(Database().VideoChance(360));
    EXPECT_TRUE(Database().VideoChance(361));
    EXPECT_EQ(Profile().VideoCount, 1);
}

TEST_F(Catalogue, ABattleStartsFromTheFirstAttackOfItsWaveUnderItsOwnLight)
{
    Spawn<Framework::SceneLoadManager>();
    // A wave has three attacks, so 22, 23 and 24 belong together. Starting at 23 takes the player
    // back to 22.
    Profile().AttackNumber = 23;
    GlobalSettings::StartGame({}, false);
    EXPECT_EQ(Profile().AttackNumber, 22);
    EXPECT_THAT(Framework::SceneLoadManager::ScenesToLoad().Names(), ElementsAre("Night", "Logic"));

    GlobalSettings::StartGame({}, true);
    EXPECT_THAT(Framework::SceneLoadManager::ScenesToLoad().Names(), ElementsAre("EnemyPreview"));
}

TEST_F(Catalogue, AnAttackThatNeededAReviveIsNotUnhurt)
{
    const auto& unhurt = Challenge<NoWaveDamageChallenge>();
    // The attack begins a second time with the same number after the revive. That repeat must not
    // wipe out the injury, so the attack does not count as unhurt, while the clean attack 2 does.
    GameEvents::RaiseAttackBegin(1);
    GameEvents::RaisePlayerInjored({});
    GameEvents::RaisePlayerAlived();
    GameEvents::RaiseAttackBegin(1);
    GameEvents::RaiseAttackEnd(1);
    EXPECT_EQ(unhurt.Count(), 0);

    GameEvents::RaiseAttackBegin(2);
    GameEvents::RaiseAttackEnd(2);
    EXPECT_EQ(unhurt.Count(), 1);
    EXPECT_EQ(Challenge<ReachLevelChallenge>().Count(), 1);
}

TEST_F(Catalogue, AKillCountsForEachChallengeWhoseFilterItPasses)
{
    using Framework::HitType;
    struct Kill {
        EnemyType Enemy;
        HitType By;
        float TimeScale;
        std::array<int, 4> Counted;  // Slayer, GiantKiller, Demolition, TimeBender
    };
    const std::array<std::string_view, 4> names{"Slayer", "GiantKiller", "Demolition", "TimeBender"};
    // Giant1 counts as a giant kill but Giant2, killed by an explosion, does not. A mixed hit
    // passes the explosion filter because one of its flags matches. A time scale of 0.2 is slow
    // enough for TimeBender and 0.95 is not.
    for (const auto& [enemy, by, timeScale, counted] :
         {Kill{Giant1, HitType::Bullet, 1, {1, 1, 0, 0}}, Kill{Giant2, HitType::Explosion, 0.2f, {1, 0, 1, 1}},
          Kill{Hyena1, HitType::Bullet | HitType::Explosion, 0.95f, {1, 0, 1, 0}}}) {
        // Kills from earlier rounds stay counted, so the check is on the difference that this kill
        // makes.
        std::array<int, 4> before{};
        for (size_t i = 0; i < names.size(); ++i)
            before[i] = Database().GetObject().RequireDescendant(names[i]).Require<KillEnemyChallenge>().Count();

        auto& victim = SpawnMortal();
        victim.EnemyType = enemy;
        // The scale has to be in force while the hit is raised, and is put back so that the next
        // round starts at normal speed.
        Time::SetScale(timeScale);
        Hit(victim, 1e6f, by);
        Time::SetScale(1);

        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(Database().GetObject().RequireDescendant(names[i]).Require<KillEnemyChallenge>().Count() -
                          before[i],
                      counted[i])
                << names[i] << " after a kill of " << NameOf(enemy);
    }
}

TEST_F(Catalogue, EquipmentUpgradesCountOnlyOnceTheMainMenuIsBack)
{
    const auto& engineer = Challenge<EqUpgradeChallenge>();
    const std::array<EquipmentItemEntity*, 4> items{Database().Armor().Get(), Database().Cooler().Get(),
                                                    Database().ExpBarrel().Get(), Database().SlowMotion().Get()};
    // The cooler gets level 1 and the other three level 2. The count expected later is therefore
    // 1, the least of them.
    for (EquipmentItemEntity* item : items)
        item->Upgrade().SetCurrentLevel(item == items[1] ? 1 : 2);
    RunSeconds(1.5);
    EXPECT_EQ(engineer.Count(), 0) << "away from the main menu";

    PrefsData::PerformanceChecked = true;
    Scenes::Load(SceneNames::MainMenu);
    RunSeconds(1.5);
    EXPECT_EQ(engineer.Count(), 1) << "the least of the four levels";
}

TEST_F(Catalogue, ChallengeProgressBelongsToTheProfile)
{
    auto& combo = Challenge<MaxComboChallenge>();
    // The shorter combo of 5 does not lower the best of 12.
    for (const int length : {12, 5})
        GameEvents::RaiseCombo(length);
    EXPECT_TRUE(combo.Count() == 12 && combo.CanUpgrade());
    combo.Upgrade().SetCurrentLevel(99);
    EXPECT_FALSE(combo.CanUpgrade() || combo.GetNextLevel());

    // The first id takes over the profile in play, so the second one starts a new profile. A combo
    // of 3 then gives 3 there, which shows that the 12 stayed behind.
    Saves().SelectProfileByGoogleId("first");
    Saves().SelectProfileByGoogleId("second");
    GameEvents::RaiseCombo(3);
    EXPECT_EQ(combo.Count(), 3);
}

TEST_F(Catalogue, NumbersAndTimesReadAsTheMenusShowThem)
{
    Framework::Localization::SetSelectedLanguage(Framework::Language::English);
    // 90,125 seconds are one day and 3,725 seconds. The day is dropped and 01:02:05 remains. A
    // negative time reads as zero, and the full form adds the milliseconds, here 250.
    EXPECT_THAT((std::array{Format::ConvertPrice(1234567), Format::ConvertPrice(0), Format::Time(90'000 + 125),
                            Format::Time(-0.25), Format::TimeFull(3725.25f), Format::WithNumber("Wave", 7),
                            Format::Convert(-5)}),
                ElementsAre("1,234,567", "0", "01:02:05", "00:00:00", "01:02:05:250", "Wave 7", "-5"));

    Framework::Localization::SetSelectedLanguage(Framework::Language::Persian);
    // In Persian the time is written in Arabic-Indic digits, while the level below keeps its plain
    // 7.
    EXPECT_EQ(Format::Time(3725), "\u0660\u0661:\u0660\u0662:\u0660\u0665");
    EXPECT_THAT(Format::GetLevel(7), testing::StartsWith("7 "));
}

TEST_F(Catalogue, ABadTuningEntryStopsTheStartAndNamesItsPlace)
{
    const TempDir assets;
    // The other assets are linked to save copying. The tuning folder is copied for real, because
    // writing through a link would change the game's own data.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("")))
        if (entry.path().filename() != "tuning")
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    std::filesystem::copy(Assets::Path("tuning"), assets / "tuning");
    const std::filesystem::path file = assets / "tuning/weapons.toml";
    // The minus sign makes the shot counts negative. The error must carry the file, the line and
    // the entry, so that whoever edits the data can find the place.
    Files::Write(file, Strings::Replace(Files::ReadText(file), "max_shots = ", "max_shots = -"));

    Options.AssetDir = assets.Path();
    Restart();
    EXPECT_THAT(App::StartServices, testing::ThrowsMessage<DataError>(
                                        testing::ContainsRegex("weapons.toml:[0-9]+: Crossbow.max_shots: must be")));
}

}  // namespace
}  // namespace Thalor::Game
