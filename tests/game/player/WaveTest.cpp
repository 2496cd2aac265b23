/*
 * Runs battles from the opening walk to the results and checks when control passes to the player,
 * how attacks are timed, what winning and dying bring, and how the camera treats an attack's last
 * kill. The fixture writes down attack numbers as the begin and end events arrive, and the tests
 * wait on the length of those lists or compare their contents. Some tests load the battle and
 * watch its intro, others start from StartBattle and then kill, defend or stand idle.
 */
#include "engine/canvas/UiText.h"
#include "engine/render/Camera.h"
#include "framework/input/InputManager.h"
#include "game/attack/AttackManager.h"
#include "game/battle/combo/Combo.h"
#include "game/battle/hud/Crosshair.h"
#include "game/battle/player/ArmsController.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/results/Counter.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/GameEvents.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>

namespace Thalor::Game {
namespace {

using Framework::HitType;
using Framework::TouchInput::InputManager;
using testing::ElementsAre;

class WaveTest : public BattleTest {
protected:
    WaveTest()
    {
        // The lists are never cleared, so an attack that begins twice is listed twice: a fall and
        // a revival in the first attack give 1, 1.
        GameEvents::AttackBegin.Add([this](int attack) { Begun.push_back(attack); });
        GameEvents::AttackEnd.Add([this](int attack) { Ended.push_back(attack); });
    }

    // Waits for the player to have fallen and the offer to be counting down. The offer can be
    // shown before its counter runs, so both are asked for. A failed assertion ends only this
    // helper, and the calling test goes on.
    void AwaitCount()
    {
        ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 200));
        RunSeconds(0.3);
    }

    std::vector<int> Begun;
    std::vector<int> Ended;
};

TEST_F(WaveTest, TheOpeningRunEndsBehindTheGunWithTheControlsOn)
{
    // Chosen before loading, because the battle is expected to put the lowest weapon id in its
    // place.
    Profile().SelectedWP = 3;
    LoadBattle();
    RunSeconds(1.5);
    EXPECT_EQ(Profile().SelectedWP, Database().MinWeaponId());
    EXPECT_LT(View().Position().z, -10);
    EXPECT_FALSE(InputManager::Instance()->IsEnabled());
    EXPECT_FALSE(Hud::Instance()->Panel->IsActive());
    EXPECT_FALSE(ArmsController::Instance()->IsIn());

    // Read during the run, since the value is different at the moment of the handover: it is 0.7
    // then, and must be back to this one 2.1 seconds later.
    const float nearClip = Camera::Main()->NearClip;
    ASSERT_TRUE(RunUntil([] { return Waves().IsEnabled(); }));
    EXPECT_TRUE(InputManager::Instance()->IsEnabled());
    EXPECT_TRUE(Hud::Instance()->Panel->IsActive());
    EXPECT_EQ(Camera::Main()->NearClip, 0.7f);

    RunSeconds(2.1);
    EXPECT_EQ(Camera::Main()->NearClip, nearClip);
    EXPECT_LT(glm::distance(View().Position(), ThePlayer().LookHandle->TransformPoint(ThePlayer().CameraOffset)), 0.01);
    EXPECT_EQ(ArmsController::Instance()->GetTransform().Parent(), ThePlayer().ArmsPos.Get());
}

TEST_F(WaveTest, NoHandComesIntoSightBeforeTheArmsAreBroughtInWithTheWeapon)
{
    constexpr float FistReach = 0.1f;  ///< Metres from a hand's pivot to the furthest knuckle.
    LoadBattle();
    const ArmsController& arms = *ArmsController::Instance();
    const std::array<Ref<Transform>, 2> hands{arms.RightHand,
                                              &arms.GetObject().RequireDescendant("LeftHand").GetTransform()};
    const auto anyInSight = [&hands] {
        const Camera& camera = *Camera::Main();
        for (const Ref<Transform>& hand : hands) {
            // The point tested lies a fist's length above the pivot, because the knuckles can show
            // while the pivot is still below the picture. A point behind the camera is ruled out
            // by its z, whatever its x and y are.
            const Vector3 top = camera.WorldToViewportPoint(hand->Position() + View().Up() * FistReach);
            if (top.z > 0 && top.y > 0 && top.x > 0 && top.x < 1)
                return true;
        }
        return false;
    };
    // From the moment the arms are put on the walker: before that they hang at the post, far off and under the cover
    // that the battle fades in from.
    bool isWalking = false;
    int framesInSight = 0;
    int framesOfIntro = 0;
    for (; !arms.IsIn() && framesOfIntro < 2000; ++framesOfIntro) {
        RunFrames();
        // Once true this stays true, so every later frame counts even if the arms are taken off
        // their parent again.
        isWalking = isWalking || arms.GetTransform().Parent();
        framesInSight += isWalking && anyInSight();
    }
    // Guards against an empty pass: if the arms were in at once, no frame would have been looked
    // at and the count below would be 0 anyway.
    EXPECT_GT(framesOfIntro, 100);
    EXPECT_EQ(framesInSight, 0);
}

TEST_F(WaveTest, EachAttackComesFourSecondsAfterItsWaitAndEndsSoonAfterItsLastEnemy)
{
    constexpr double CountDown = 4;
    constexpr double Slack = 0.05;
    LoadBattle();
    ASSERT_TRUE(RunUntil([] { return Waves().IsEnabled(); }, 15));
    // The first wait is measured from here and uses StartDelay; the later ones are measured from
    // the end of the attack before and use WaveInterval.
    double waitBegan = Time::Now();
    double wait = Waves().StartDelay;
    RunSeconds(wait / 2);
    // Switching the waves off and on halfway must not start the wait again. With a delay of 6 the
    // attack is due 10 seconds after the start; a fresh wait from the middle would make it 13.
    Waves().SetEnabled(false);
    Waves().SetEnabled(true);

    for (int attack = 1; attack <= 2; ++attack) {
        SCOPED_TRACE(attack);
        ASSERT_TRUE(RunUntil([&] { return int(Begun.size()) == attack; }, 15));
        EXPECT_NEAR(Time::Now() - waitBegan, wait + CountDown, Slack);

        Actor& last = LastEnemy();
        // Long enough for the loop to have seen that the attack is complete.
        RunSeconds(0.6);
        // A blast starts no close view, so time is not slowed while the end of the attack is being
        // measured.
        Kill(last, HitType::Explosion);
        const double cleared = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return int(Ended.size()) == attack; }, 1));
        EXPECT_LT(Time::Now() - cleared, 0.1 + Slack);
        // The profile already names the next attack when the end is announced: 2 after the first,
        // 3 after the second.
        EXPECT_EQ(Profile().AttackNumber, attack + 1);
        waitBegan = Time::Now();
        wait = Waves().WaveInterval;
    }
    EXPECT_THAT(Ended, ElementsAre(1, 2));
}

TEST_F(WaveTest, APlayerWithAMouseWinsTheFirstWaveAndIsPaid)
{
    const uint32_t coins = Coins();
    StartBattle();
    // Death ends the wait as well, so a lost battle fails at the next line instead of running on
    // to the limit.
    ASSERT_TRUE(DefendUntil([] { return IsShown(Results()) || ThePlayer().IsDead(); }, 400));
    ASSERT_TRUE(Waves().IsWaveCompleted());
    EXPECT_THAT(Begun, ElementsAre(1, 2, 3));
    EXPECT_EQ(Ended, Begun);

    ASSERT_TRUE(RunUntil([] { return Results().Buttons->IsActive(); }));
    const Combo& combo = *Combo::Instance();
    EXPECT_GT(combo.TotalKill(), 5);
    EXPECT_EQ(Results().Kills->Text, std::to_string(combo.TotalKill()));
    EXPECT_FALSE(Input::IsMouseCaptured());
    // The reward for the wave is added to what the kills brought. No earlier XP is in the sum, so
    // this holds only for a profile that starts from 0.
    const int64_t xp = combo.TotalXP() + int64_t(Database().WaveRewardXp->LevelToXp(2));
    const uint32_t paid = Coins();
    EXPECT_GT(paid, coins + uint32_t(combo.TotalCoins()));

    // The expected values were taken before the restart, so the checks below show that wave, XP
    // and coins were saved.
    RestartGame();
    EXPECT_EQ(Database().WaveNumber(), 2);
    EXPECT_EQ(Profile().XP, xp);
    EXPECT_EQ(Coins(), paid);
}

TEST_F(WaveTest, AnIdlePlayerFallsPaysForALifeFallsAgainAndGetsTheResults)
{
    StartBattle();
    AwaitCount();
    const uint32_t coins = Coins();
    // Together with the 0.3 seconds spent in AwaitCount this leaves about 0.4 on the counter, so
    // the revival is bought at the last moment.
    RunSeconds(Offer().Time - 0.7);
    Press(Offer(), "Revive");
    EXPECT_EQ(Coins(), coins - uint32_t(Database().SaveMePrices[0].Count));
    ASSERT_FALSE(ThePlayer().IsDead());
    EXPECT_EQ(ThePlayer().GetHealth()->CurrentHealth(), Database().Armor()->Health());
    EXPECT_TRUE(Hud::Instance()->Panel->IsActive());

    AwaitCount();
    EXPECT_THAT(Begun, ElementsAre(1, 1));
    // The second offer must start from a full count, not from what was left of the first, and must
    // ask the second price in the list.
    EXPECT_GT(Offer().Counter->TimeLeft(), Offer().Time - 1);
    EXPECT_EQ(Offer().Price->Text, std::to_string(Database().SaveMePrices[1].Count));

    // With nothing left to pay with, neither asking for the life nor this video result may bring
    // the player back.
    Database().SetCurrencyCount(Database().SaveMePrices[1].Currency, 0);
    Offer().SaveMe();
    Offer().ShowVideoChanceResult(true, false);
    EXPECT_TRUE(ThePlayer().IsDead());

    ASSERT_TRUE(RunUntil([] { return IsShown(Results()); }, Offer().Time));
    EXPECT_FALSE(IsShown(Offer()));
    EXPECT_EQ(Results().Coins->Text, "0");
    EXPECT_THAT(Ended, ElementsAre());
}

TEST_F(WaveTest, TheLastKillOfAnAttackIsShownFromCloseByUnlessItIsABlastAndAHeldTriggerFiresAfterIt)
{
    StartBattle();
    Kill(LastEnemy(), HitType::Explosion);
    EXPECT_FALSE(CloseKillCamera::IsMotionEnable());

    ASSERT_TRUE(RunUntil([this] { return Begun.size() == 2; }, 20));
    Actor& last = LastEnemy();
    // Aim and trigger are both held when the enemy dies, to show that the close view takes each of
    // them away.
    ThePlayer().SetIsAim(true);
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    RunFrames(3);
    EXPECT_TRUE(ThePlayer().WP->IsFiring());
    Kill(last);
    ASSERT_TRUE(CloseKillCamera::IsMotionEnable());
    EXPECT_FALSE(ThePlayer().IsAim());
    EXPECT_FALSE(InputManager::Instance()->IsEnabled());

    RunSeconds(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    EXPECT_LT(glm::distance(View().Position(), last.GetTransform().Position()), 10);
    EXPECT_FALSE(ThePlayer().WP->IsFiring());
    // The middle of the screen is no longer where the gun points.
    const auto& crosshair = Scenes::FindFirst<Crosshair>()->GetObject().Require<UiImage>();
    EXPECT_FALSE(crosshair.IsEnabled());

    // The button has been held all along: once the player has the view back, the gun fires again.
    last.GetObject().Destroy();
    ASSERT_TRUE(RunUntil([] {
        // Checked at every poll: the gun may fire only once the close view is over.
        EXPECT_TRUE(!ThePlayer().WP->IsFiring() || !CloseKillCamera::IsMotionEnable());
        return !CloseKillCamera::IsMotionEnable();
    }));
    RunSeconds(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(glm::length(View().Position()), 4);
    EXPECT_TRUE(InputManager::Instance()->IsEnabled());
    EXPECT_TRUE(crosshair.IsEnabled());
    EXPECT_TRUE(ThePlayer().WP->IsFiring());
    // The button was pressed once and never let go until now, so the firing above came from the
    // held button and must stop with it.
    Input::Inject(InputEvent::Release(Key::MouseLeft));
    RunFrames(3);
    EXPECT_FALSE(ThePlayer().WP->IsFiring());
}

}  // namespace
}  // namespace Thalor::Game
