/*
 * Checks what kills, waves, videos and levels pay the player, and at which moment. The fixture
 * starts a battle in its constructor; Score then announces kills, CloseCombo lets the combo run
 * out so that it pays, and ShowResults opens the results and waits until they can be used.
 * Balances are compared as differences or against a value taken beforehand, because earlier steps
 * may have paid too.
 */
#include "engine/audio/AudioSource.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/core/settings/Settings.h"
#include "framework/modules/InternetChecker.h"
#include "game/battle/combo/Combo.h"
#include "game/battle/combo/XpEntityAdder.h"
#include "game/core/GameEvents.h"
#include "game/enemies/EnemyController.h"
#include "support/BattleTest.h"
#include "support/LoopbackServer.h"

namespace Thalor::Game {
namespace {

class Scarecrow : public EnemyController {
    // Does nothing, so that an enemy can be spawned and killed without a path to walk.
    void Initialize(const Ref<AIPath>&) override {}
};

class RewardTest : public BattleTest {
protected:
    RewardTest() { StartPeace(); }

    /// Announces kills of an enemy that is worth so much experience and as many coins.
    void Score(int kills, int worth, float distance)
    {
        EnemyEntity& record = Database().GetEnemy(EnemyType::Soldier1);
        // The pay is read from the record of this enemy type, so it is changed there, and stays
        // changed until the next call.
        record.XpReward = record.CoinReward = worth;
        auto& enemy = Spawn<Scarecrow>([](Scarecrow& body) { body.GetObject().Add<Framework::Health>(); });
        enemy.GetTransform().SetPosition({0, 9, distance});
        // The same enemy is announced again and again, and each announcement counts as a kill of
        // its own.
        for (int i = 0; i < kills; ++i)
            GameEvents::RaiseEnemyKilled(enemy);
        enemy.GetObject().Destroy();
    }
    // How long a combo stays open depends on the weapon in hand. The extra 0.1 seconds carry the
    // time safely past its end.
    void CloseCombo() { RunSeconds(Database().Find<WeaponEntity>(Profile().SelectedWP)->ComboInterval + 0.1); }
    void ShowResults()
    {
        Results().Show();
        ASSERT_TRUE(RunUntil([] { return Results().Buttons->IsActive(); }));
        RunSeconds(0.3);
    }
};

TEST_F(RewardTest, AComboPaysByDistanceAndLength)
{
    struct Case {
        int Kills, Worth;
        float Distance;
        int Xp;
        uint32_t Coins;
    };
    // The coins are the pay for the kills plus the combo's experience once more: three kills worth
    // 10 at 50 give 30 + 33. Nearness costs: at 25 a kill worth 8 pays 6, and at 0 a kill worth 1
    // pays nothing. Length adds: 60 kills worth 1 earn 180 experience.
    for (const Case c : {Case{3, 10, 50, 33, 30 + 33}, Case{1, 1, 0, 0, 0}, Case{1, 25, 90, 26, 25 + 26},
                         Case{2, 8, 25, 12, 12 + 12}, Case{60, 1, 50, 180, 60 + 180}}) {
        const uint32_t coins = Coins();
        // The combo lives on through all cases, so without this the total would include the cases
        // before.
        Combo::Instance()->ResetTotal();
        Score(c.Kills, c.Worth, c.Distance);
        CloseCombo();
        EXPECT_EQ(Combo::Instance()->TotalXP(), c.Xp) << c.Kills << " kills";
        EXPECT_EQ(Coins() - coins, c.Coins) << c.Kills << " kills";
    }
}

TEST_F(RewardTest, DeathHoldsAComboOpenUntilTheRevive)
{
    Score(1, 10, 50);
    GameEvents::RaisePlayerDead();
    Score(1, 10, 50);
    CloseCombo();
    // The interval is over, yet nothing is paid while the player is dead.
    EXPECT_EQ(Combo::Instance()->TotalXP(), 0);
    GameEvents::RaisePlayerAlived();
    RunFrames();
    // This is the pay of one kill. Two would give at least 20, so the kill announced during the
    // death is not in it.
    EXPECT_EQ(Combo::Instance()->TotalXP(), 10);
}

TEST_F(RewardTest, AMeterGrantsAUnitOnlyWhenOverfilled)
{
    BulletEntity& bullet = Database().Weapons()[0]->BigBullet();
    bullet.XpValue = 100;
    const int before = bullet.Count();
    auto& meter = Spawn<XpEntityAdder>([&](XpEntityAdder& adder) {
        adder.GetObject().Add<UiImage>();
        adder.Animation = adder.GetObject().AddChild("Animation");
        adder.EntityId = bullet.Id;
    });
    RunFrames();
    // Exactly full is not enough. The next 150 bring the meter to 250, which grants two units of
    // 100 and leaves 50, half of the bar.
    GameEvents::RaiseXpEarned(100);
    EXPECT_EQ(bullet.Count(), before);
    GameEvents::RaiseXpEarned(150);
    EXPECT_EQ(bullet.Count(), before + 2);
    EXPECT_EQ(meter.GetObject().Require<UiImage>().FillAmount(), 0.5f);
}

TEST_F(RewardTest, AWaveThatWasReachedBeforePaysNothing)
{
    Profile().AttackNumber = 4;
    Profile().PreWaveNumber = 2;
    const uint32_t coins = Coins();
    ShowResults();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Profile().XP, 0);
    EXPECT_FALSE(Results().XpRewardPanel->IsActive());
}

TEST_F(RewardTest, TheCoinsOfAWatchedVideoAreSavedAtOnce)
{
    ShowResults();
    // Taken after the results have opened, so that their own pay is already in it.
    const uint32_t expected = Coins() + uint32_t(Database().VideoScore());
    // A video that did not succeed must add nothing; otherwise the sum after the restart would be
    // too high.
    Results().ShowVideoChanceResult(false, true);
    Results().ShowVideoChanceResult(true, true);
    RunFrames();
    RestartGame();
    EXPECT_EQ(Coins(), expected);
}

TEST_F(RewardTest, TheResultsThemePlaysAtTheMusicVolumeAndFadesOutAsTheMenuLoads)
{
    Framework::Settings& settings = GlobalSettings::MyInstance()->GetSettings();
    settings.MusicVolume = 0.5f;
    ShowResults();
    const Ref<AudioSource> theme = Results().GetObject().RequireDescendant("Bed").Require<AudioSource>();
    ASSERT_TRUE(RunUntil([&] { return theme->IsPlaying(); }, 3));
    const float music = settings.GetVolume(Framework::SoundCategory::Music);
    EXPECT_NEAR(music, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(theme->Volume, music);

    Results().Continue();
    float last = music;
    // While the theme exists this notes its volume and goes on waiting. Once the scene takes the
    // theme with it the reference turns false, and last holds the volume of its final frame.
    ASSERT_TRUE(RunUntil([&] { return !theme || (last = theme->Volume, false); }, 5)) << "The menu never loaded";
    // The fade is a spring that has not quite come to rest as the scene goes.
    EXPECT_LT(last, music / 5);
}

TEST_F(RewardTest, ReachingAnEvenLevelPaysOnceAndAsksForARatingBeforeLeaving)
{
    LoopbackServer server;
    server.Serve("/", "online");
    auto& checker = Results().GetObject().Require<Framework::Modules::InternetChecker>();
    // A local server answers the checker, so the case does not depend on a real connection.
    checker.Url = server.Url("/");
    int departures = 0;
    Framework::SceneLoadManager::Instance()->PrepareLoadScene.Add([&] { ++departures; });

    // One point past the threshold of level 2, the even level that pays diamonds.
    Saves().AddXp(Saves().LevelToXp(2) + 1);
    ASSERT_EQ(Saves().XpToLevel(), 2);
    const uint32_t diamonds = Diamonds();
    ShowResults();
    EXPECT_EQ(Diamonds() - diamonds, uint32_t(Database().XpRewardFormula->LevelToXp(2)));
    ASSERT_TRUE(AwaitUntil([&] { return checker.IsConnected(); }));

    Press(Results(), "Continue");
    RunSeconds(0.3);
    ASSERT_TRUE(Results().RateDialog->IsActive());
    Press(Results(), "Rate");
    EXPECT_TRUE(Profile().Rated);
    // The first press on Continue opened the rating dialog instead of leaving, and rating alone
    // does not leave either.
    EXPECT_EQ(departures, 0);

    Press(Results(), "Continue");
    // A second call while the game is already leaving must not start another departure.
    Results().Continue();
    EXPECT_EQ(departures, 1);
}

}  // namespace
}  // namespace Thalor::Game
