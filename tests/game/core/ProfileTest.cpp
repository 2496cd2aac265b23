/*
 * These tests follow a player's progress and settings through new profiles, saves and restarts.
 * The active profile holds the plain values and the database works out coins and purchases, and
 * both reach storage through Save. Restart followed by StartServices brings up the services
 * without the economy, while RestartGame brings back the whole game, and the difference matters
 * for what a save may overwrite. Other tests hold the stored XML form and the default values in
 * place.
 */
#include "framework/io/SaveUtil.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/profile/PrefsData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Thalor::Game {
namespace {

namespace SaveUtil = Framework::IO::SaveUtil;
using Progress = GameTest;

TEST_F(Progress, ANewPlayerHasExactlyTheStartingCoinsHoweverOftenLoaded)
{
    // Loading the economy again must not hand out the starting coins a second time.
    Saves().LoadDatabase();
    EXPECT_EQ(Coins(), 2000u);

    Database().AddCurrency(CurrencyType::Coin, 500);
    Database().Buy(102);
    Saves().SelectProfileByGoogleId("first");
    Saves().Save();
    Saves().SelectProfileByGoogleId("second");
    EXPECT_EQ(Coins(), 2000u);
    EXPECT_FALSE(Database().IsBought(102));

    // The first profile comes back with 2000 + 500 coins, untouched by the stay in the second.
    Saves().SelectProfileByGoogleId("first");
    EXPECT_EQ(Coins(), 2500u);
}

TEST_F(Progress, SurvivesARestartAndASaveMadeBeforeTheEconomyIsLoaded)
{
    Database().AddCurrency(CurrencyType::Diamond, 7);
    // The id holds characters with a meaning in XML, so it comes back intact if they are escaped
    // on writing and restored on reading.
    Profile().UserId = "a<b&c";
    Profile().AttackNumber = 8;
    Profile().AddId(3);
    Saves().Save();

    Restart();
    App::StartServices();
    // The economy is not loaded at this point. Saving now must carry over the stored economy
    // instead of writing an empty one, or the 7 diamonds would be gone after the next restart.
    EXPECT_FALSE(Saves().IsDatabaseLoaded());
    Saves().Save();

    RestartGame();
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(2000u, 7u));
    EXPECT_EQ(*Profile().UserId, "a<b&c");
    // Attack 8 is two full waves of three attacks plus two more, hence wave 3, attack 2.
    EXPECT_EQ(std::pair(Database().WaveNumber(), Database().AttackInWave()), std::pair(3, 2));
    EXPECT_TRUE(Profile().HasId(3));
}

TEST_F(Progress, TheStoredFormKeepsItsNamesAndOrderAndToleratesGaps)
{
    const std::string xml = SaveUtil::SaveToXmlContent(Profile());
    // Every search starts where the last name was found, so the names must appear in this order.
    // The space after the name keeps "E" from matching "ESA".
    size_t at = 0;
    for (const char* name :
         {"UId", "GId", "E",  "XP", "PreXPLevel", "PreWaveNumber",     "DB", "TPT", "LST",  "LSD", "SWP",
          "AN",  "VC",  "Ad", "ND", "LGD",        "ESA Lenght=\"21\"", "FP", "Ids", "Rated"})
        ASSERT_NE(at = xml.find(fmt::format("<{} ", name), at), std::string::npos) << name;

    // Fields missing from the XML keep their defaults and an unknown element is passed over.
    // Reading alone does not mark the profile as changed.
    const auto sparse = std::make_shared<Game::Profile>();
    SaveUtil::LoadFromXmlContent(*sparse, R"(<Root><XP V="12345"/><Unknown/></Root>)");
    EXPECT_FALSE(sparse->IsDirty());
    Saves().ReplaceActiveProfile(sparse);
    EXPECT_EQ(std::tuple(*Profile().XP, *Profile().SelectedWP, *Profile().AttackNumber), std::tuple(12345, 101, 0));
    EXPECT_EQ(Profile().EnemiesStartAttack->size(), 21u);
}

TEST_F(Progress, ExperienceStopsAtZeroAndAnnouncesRealChanges)
{
    int changes = 0;
    GameEvents::XpChanged.Add([&] { ++changes; });
    // One point past the threshold gives level 2 and the first announcement. Adding 0 announces
    // nothing, and the large loss stops at 0 and makes the second.
    Saves().AddXp(Saves().LevelToXp(2) + 1);
    EXPECT_EQ(Saves().XpToLevel(), 2);
    Saves().AddXp(0);
    Saves().AddXp(-1'000'000);
    EXPECT_EQ(std::pair(*Profile().XP, changes), std::pair(int64_t(0), 2));
}

TEST_F(Progress, OptionsAndDeviceMarksHaveTheirDefaultsAndAreKept)
{
    const auto options = [] {
        GlobalSettings& global = *GlobalSettings::MyInstance();
        return std::array<bool, 5>{global.LeftHand(), global.AimAssist(), global.InverseWeapon(),
                                   global.DynamicCamera(), global.Violence()};
    };
    EXPECT_THAT(options(), testing::ElementsAre(true, true, false, true, false));
    PrefsData::AutoSignIn = true;
    EXPECT_FALSE(PrefsData::IsDirty);

    PrefsData::FirstTime = false;
    GlobalSettings::MyInstance()->Violence() = true;
    GlobalSettings::MyInstance()->SaveSettings();
    RestartGame();
    EXPECT_TRUE(options().back());
    EXPECT_FALSE(PrefsData::FirstTime);
}

TEST_F(Progress, ASecondRootLeavesWithoutApplyingTheQualityOrHearingItsChanges)
{
    int changes = 0;
    QualityObject::Changed.Add([&] { ++changes; });
    // The reference turns empty when the second root is destroyed, which happens within the next
    // frames. Before that, one quality change must be announced once, not once per root.
    const Ref<GlobalSettings> second = Spawn<GlobalSettings>();
    GlobalSettings::MyInstance()->GetSettings().ApplyQualitySettings(false);
    EXPECT_EQ(changes, 1);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(GlobalSettings::MyInstance());
}

}  // namespace
}  // namespace Thalor::Game
