/*
 * Moves the engine's clock on in frames and compares watches, interpolations, smoothings, slow
 * motion and event sequences with values worked out by hand. Those values rest on a frame of 1/60
 * second, so 15 frames are a quarter of a second. Time's scale and the game's pause flag are
 * global state that several tests change halfway, to tell game time, real time and paused time
 * apart.
 */
#include "framework/audio/PitchController.h"
#include "framework/core/Global.h"
#include "framework/core/math/Lerp.h"
#include "framework/core/math/LerpSmoothing.h"
#include "framework/core/math/LinearSmoothing.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/time/EventSequence.h"
#include "framework/core/time/SlowMotionController.h"
#include "support/EngineTest.h"

namespace Thalor::Framework {
namespace {

using TimingTest = EngineTest;

TEST_F(TimingTest, AWatchRunsOnItsOwnClockUntilItIsEnded)
{
    TimeWatch game;
    TimeWatch real;
    EXPECT_TRUE(game.IsOver() && !game.IsEnabledAndOver() && !game.IsEnabledButNotOver());
    // A length of zero counts as fully elapsed, which gives 1 and not the result of dividing by
    // zero.
    game.Begin(0);
    EXPECT_EQ(game.Percent(), 1);

    Time::SetScale(0);
    game.Begin(1);
    // The second argument puts the watch on real time: it runs out during the two seconds in which
    // the scale of 0 holds the other at its full second.
    real.Begin(1, true);
    RunSeconds(2);
    EXPECT_EQ(game.TimeLeft(), 1);
    EXPECT_TRUE(real.IsEnabledAndOver());
    EXPECT_EQ(real.TimeLeft(), 0);

    // Two of eight seconds give 0.25, yet a watch that has run out stays over when its length
    // grows.
    real.Length = 8;
    EXPECT_NEAR(real.Percent(), 0.25f, 0.01f);
    EXPECT_TRUE(real.IsOver());
    real.End();
    EXPECT_EQ(real.ElapsedTime(), 0);
}

TEST_F(TimingTest, InterpolationsEaseTurnWithoutAJumpAndTakeTheShortArc)
{
    Lerp eased;
    eased.SmoothStep = true;
    eased.Begin(0, 1, 1);
    Lerp3 point;
    point.Begin(Vector3(8), 1);
    LerpAngle heading;
    heading.Begin(10, 350, 1);
    LerpColor tint;
    EXPECT_EQ(tint.Value(), Color::Clear);
    // A length of zero shows the end value at once, without a frame in between.
    tint.Begin(Color::Red, 0);
    EXPECT_EQ(tint.Value(), Color::Red);

    RunFrames(15);
    // A quarter of the way, eased: 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
    EXPECT_NEAR(eased.Value(), 0.15625f, 1e-5f);
    // The point is at 2 on its way to 8 when it is sent back to 0; the new run must start from
    // that 2.
    point.Begin(Vector3(0), 0.5f, true);
    EXPECT_NEAR(point.Value().x, 2, 1e-5f);

    RunSeconds(1);
    EXPECT_EQ(point.Value(), Vector3(0));
    // From 10 to 350 the short arc is 20 degrees down, so the run ends at -10. End then gives the
    // target as it was passed in.
    EXPECT_EQ(heading.Value(), -10);
    heading.End();
    EXPECT_EQ(heading.Value(), 350);
}

TEST_F(TimingTest, AnAngleTurnsUpThroughAHalfTurnAndDownPastIt)
{
    struct Case {
        float From, To, Halfway, End;
    };
    // A difference of 180 still turns upwards. 181 becomes -179, so halfway is -89.5. From 350 to
    // 10 is 20 upwards, and the result of 370 is not wrapped.
    const std::array cases{Case{0, 180, 90, 180}, Case{0, 181, -89.5f, -179}, Case{350, 10, 360, 370}};
    std::array<LerpAngle, cases.size()> angles;
    for (size_t i = 0; i < cases.size(); ++i)
        angles[i].Begin(cases[i].From, cases[i].To, 1, true);

    RunSeconds(0.5);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(angles[i].Value(), cases[i].Halfway, 1) << cases[i].To;
    RunSeconds(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(angles[i].IsEnabledAndOver());
        EXPECT_FLOAT_EQ(angles[i].Value(), cases[i].End) << cases[i].To;
    }
}

TEST_F(TimingTest, SmoothingsFollowTheirTargetAndNeverPassIt)
{
    RunFrames();
    LerpSmoothingAngle heading{350, 10};
    // A rate of 30 over 1/60 second covers half of the 20 degrees between 350 and 10. The bar's 36
    // makes steps of 0.6, the second of which is cut off at 1.
    EXPECT_NEAR(heading.Update(30), 360, 1e-3f);
    LinearSmoothing bar{0, 1};
    EXPECT_NEAR(bar.Update(36), 0.6f, 1e-5f);
    EXPECT_EQ(bar.Update(36), 1);

    const SmoothingParameters limited{.SmoothType = SmoothType::DampSpeed, .MaxSpeed = 1};
    Smoothing2 free;
    Smoothing slow;
    free.Target = {10, -10};
    slow.Target = 10;
    // No frame passes inside the loop: each Update takes another step of the same frame time, so
    // 120 calls make two seconds. At a speed of 1 the slow value can cover about 2, less what it
    // loses in getting up to speed.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_LE(free.Update({}).x, 10);
        slow.Update(limited);
    }
    EXPECT_NEAR(free.Current().y, -10, 0.01f);
    EXPECT_NEAR(slow.Current(), 1.8f, 0.2f);

    Time::SetScale(0);
    const float before = slow.Current();
    EXPECT_EQ(slow.Update(limited), before);
}

TEST_F(TimingTest, ADampedValueKeepsItsSpeedThroughAPauseAndStopsDeadWhereItWouldPassItsTarget)
{
    RunFrames();
    Smoothing rising;
    rising.Target = 1;
    EXPECT_NEAR(rising.Update({}), 0.005592f, 1e-6f);
    // The second step is 0.015449 against 0.005592 for the first, because the speed gained is
    // carried over.
    EXPECT_NEAR(rising.Update({}), 0.021041f, 1e-6f);

    Smoothing resting = rising;
    // Setting the current value drops the speed, so the two differ in nothing but that. They agree
    // while time stands and part once it runs.
    resting.SetCurrent(rising.Current());
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(rising.Update({}), resting.Update({}));
    Time::SetScale(1);
    RunFrames();
    EXPECT_GT(rising.Update({}), resting.Update({}) + 0.01f);

    rising.Target = rising.Current() + 1e-4f;
    // The carried speed would pass a target this close. The value lands on it exactly and loses
    // its speed, as the equal steps towards 2 then show.
    EXPECT_EQ(rising.Update({}), rising.Target);
    resting.SetCurrent(rising.Current());
    rising.Target = resting.Target = 2;
    EXPECT_EQ(rising.Update({}), resting.Update({}));

    const float unknownType = rising.Current();
    EXPECT_EQ(rising.Update({.SmoothType = SmoothType(3)}), unknownType);
}

TEST_F(TimingTest, SlowMotionFreezesSlowsSurvivesAPauseAndPutsEverythingBack)
{
    auto& pitch = Spawn<Audio::PitchController>();
    auto& controller = Spawn<SlowMotionController>();
    int ends = 0;
    controller.EndSlowMotion.Add([&] { ++ends; });
    // A scale other than 1 shows that the end restores what was there before.
    Time::SetScale(0.5f);
    const float step = Time::PhysicsStep();

    SlowMotionController::RaiseSlowAll(nullptr, {.Freez = 0.5f});
    RunSeconds(0.25);
    EXPECT_EQ(Time::Scale(), 0);
    // Raised while the first is still running, this one must be ignored; otherwise the scale would
    // become 0.9 and the end would be far off.
    SlowMotionController::RaiseSlowAll(nullptr, {.Duration = 100, .TimeScale = 0.9f});
    RunSeconds(0.75);
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_EQ(Time::PhysicsStep(), step * 0.2f);

    // The ten paused seconds do not count. The end falls between 1.9 and 2.1 unpaused seconds
    // after the first call, its freeze included.
    Global::IsGamePaused = true;
    RunSeconds(10);
    Global::IsGamePaused = false;
    RunSeconds(0.9);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 0.2));

    ASSERT_LT(pitch.Pitch(), 1);
    // Starts while the pitch is still below 1; that lowered pitch must not be taken for the one to
    // go back to.
    SlowMotionController::RaiseSlowAll(nullptr, {});
    ASSERT_TRUE(RunUntil([&] { return ends == 2; }));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Time::PhysicsStep(), step);
    EXPECT_EQ(pitch.TargetPitch(), 1);
}

TEST_F(TimingTest, ASequenceRaisesItsEventsInOrderOfTime)
{
    auto& sequence = Spawn<EventSequence>();
    // Listed out of order on purpose: the index an event reports is its place by time, so "a" is
    // 0. The last event, at 3, ends a round, and the next "a" comes at 4.
    sequence.TimeEvents = {{"c", 3}, {"a", 1}, {"b", 1.001f}};
    sequence.Loop = true;
    std::string heard;
    sequence.Event.Add([&](EventSequence&, const SequenceEventArgs& args) {
        heard += fmt::format("{}{}@{:.0f} ", args.Event.Name, args.Index, Time::Now());
    });
    RunSeconds(4.5);
    EXPECT_EQ(std::exchange(heard, {}), "a0@1 b1@1 c2@3 a0@4 b1@4 ");

    sequence.Loop = false;
    sequence.Reset();
    // Seeking to 2.5 passes over the first two events without raising them. The pause holds the
    // sequence from 4.5 to 9.5, and the last half second brings "c" at 10.
    sequence.Seek(2.5f);
    Global::IsGamePaused = true;
    RunSeconds(5);
    Global::IsGamePaused = false;
    RunSeconds(5);
    EXPECT_EQ(heard, "c2@10 ");
    EXPECT_TRUE(sequence.Finished());
}

}  // namespace

}  // namespace Thalor::Framework
