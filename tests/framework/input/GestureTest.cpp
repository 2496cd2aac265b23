/*
 * Checks how fingers are shared among gesture detectors and how each detector reads their
 * movement. Down, Slide and Up move simulated fingers, the manager offers them to its detectors,
 * and the tests read the events through Heard, which empties its list, or through Dragged. The
 * first tests work on touch states directly: a locked or used touch drops out of GetFreeTouches
 * but stays in GetTouches. The later ones register detectors, whose order and priority decide who
 * sees a finger first. Detectors take a finger when it begins, so several tests lift one and put
 * it down again.
 */
#include "InputTest.h"

#include "framework/input/HoldGestureDetector.h"
#include "framework/input/RotationGestureDetector.h"
#include "framework/input/ScaleGestureDetector.h"
#include "framework/input/SwipeGestureDetector.h"
#include "framework/input/TapGestureDetector.h"
#include "framework/input/TouchGestureDetector.h"

namespace Thalor::Framework::TouchInput {
namespace {

using Gestures = InputTest;

TEST_F(Gestures, ALockOutlivesTheFingerAndOnlyItsOwnerLiftsIt)
{
    const Object owner, stranger;
    Down(1, {10, 10});
    // A rectangle holds its lower edges but not its upper ones: x = 10 is outside {0, 0, 10, 20},
    // which ends at 10, and inside {10, 10, 5, 5}, which starts there.
    EXPECT_FALSE(Manager.GetFreeTouches(TouchPhase::Began, Rect{0, 0, 10, 20}).First());
    TouchState* touch = Manager.GetFreeTouches(TouchPhase::Began, Rect{10, 10, 5, 5}).First();
    ASSERT_TRUE(touch);
    touch->Lock(owner);
    EXPECT_THROW(touch->Lock(owner), std::logic_error);
    EXPECT_EQ(touch->ToString(), "FingerId: 1, Phase: Began, Position: (10, 10), IsLocked: true, IsUsed: false");

    // The state belongs to the finger's number and is reused when finger 1 returns, so the lock is
    // still on it. A use, by contrast, ends once the finger has lifted.
    Up(1, {10, 10});
    RunFrames();
    Down(1, {10, 10});
    EXPECT_FALSE(Manager.GetFreeTouches(TouchPhase::Began).First());
    EXPECT_EQ(Manager.GetTouches(TouchPhase::Began).First(), touch);
    EXPECT_THROW(touch->UnLock(stranger), std::invalid_argument);
    touch->UnLock(owner);
    EXPECT_THROW(touch->UnLock(owner), std::logic_error);
}

TEST_F(Gestures, AUsedTouchStaysTakenUntilItsFingerLifts)
{
    Down(0, {10, 10});
    TouchState* touch = Manager.GetFreeTouches(TouchPhase::Began).First();
    ASSERT_TRUE(touch);
    touch->Use();
    Slide(0, {20, 20});
    EXPECT_FALSE(Manager.GetFreeTouches(TouchPhase::Moved).First());
    EXPECT_EQ(Manager.GetTouches(TouchPhase::Moved).First(), touch);

    Up(0, {20, 20});
    RunFrames();
    EXPECT_TRUE(touch->IsReset() && !touch->IsUsed());
    Down(0, {10, 10});
    EXPECT_EQ(Manager.GetFreeTouches(TouchPhase::Began).First(), touch);
}

TEST_F(Gestures, ADragStartsAtItsMinimumAndEndsEvenWhereItBegan)
{
    Note(Aim.DragStart, "start");
    Note(Aim.Drag, "drag");
    Note(Aim.DragEnd, "end");
    AddAimDrag();

    Down(0, {100, 100});
    Slide(0, {100.5f, 100});
    Up(0, {100.5f, 100});
    EXPECT_EQ(Heard(), Texts{});

    Down(0, {100, 100});
    Slide(0, {101, 100});
    // The start is the place where the finger landed, not the one where it had moved far enough.
    EXPECT_EQ(Aim.DragStartPoints(), std::vector{Vector2(100, 100)});
    RunFrames();
    Slide(0, {100, 100});
    Up(0, {100, 100});
    // The first move raises start and drag together, the resting frame raises nothing, and the
    // move back to the origin is a drag of its own. End comes although the total offset is zero
    // again.
    EXPECT_EQ(Heard(), (Texts{"start", "drag", "drag", "end"}));

    // The finished drag has used the finger, which comes down again before it is ever reset.
    Down(0, {100, 100});
    Slide(0, {130, 90});
    EXPECT_EQ(Dragged, Vector2(30, -10));
}

TEST_F(Gestures, ADragSharesItsFingerUntilItStartsAndMeasuresSpeedSinceItsLastReport)
{
    std::vector<Vector2> speeds;
    Aim.Drag.Add([&](GestureDetector&, const DragGestureEventArgs& drag) { speeds.push_back(drag.Velocity); });
    AddAimDrag();
    Aim.MinimumDrag = 5;
    TouchGestureDetector follower;
    Note(follower.Drag, "follower");
    InputManager::Add(follower);

    Down(0, {100, 100});
    Slide(0, {103, 100});
    EXPECT_EQ(Heard(), Texts{"follower"});
    Slide(0, {106, 100});
    Heard();  // The follower may still see the move that starts the drag.
    RunFrames();
    Slide(0, {110, 100});
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_EQ(Dragged, Vector2(10, 0));
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0], Vector2(0));
    // The resting frame counts: 4 pixels from 106 to 110 over two frames, one at rest and one
    // moving. The first report has none before it to measure from, so its speed is zero.
    EXPECT_NEAR(speeds[1].x, 4 / (2 * FrameTime), 1);
}

TEST_F(Gestures, TheHigherPriorityTakesAFingerAndExcludedPlacesAreLeftToOthers)
{
    TouchGestureDetector grab;
    grab.LockTouches = true;
    // More than a signed 32-bit number can hold. Read as one it would turn negative and put this
    // detector behind the drag, which was registered first.
    grab.Priority = 0x8000'0000;
    grab.Excludes = {{0, 0, 200, 200}};
    Note(grab.TouchStart, "start");
    Note(grab.Drag, "drag");
    Note(grab.TouchEnd, "end");
    AddAimDrag();
    InputManager::Add(grab);

    Down(0, {300, 300});
    // Only the place where a finger begins is held against Excludes. This one ends inside the
    // excluded area and is still reported to its end; the next begins inside and stays with the
    // drag even after it has left.
    Slide(0, {100, 100});
    Up(0, {100, 100});
    EXPECT_EQ(Heard(), (Texts{"start", "drag", "end"}));
    EXPECT_EQ(Dragged, Vector2(0));

    Down(0, {100, 100});
    Slide(0, {300, 300});
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_EQ(Dragged, Vector2(200));
}

TEST_F(Gestures, ADetectorSurvivesItsManagerAndFreesItsFingerWhenItGoes)
{
    auto grab = std::make_unique<TouchGestureDetector>();
    grab->LockTouches = true;
    InputManager::Add(*grab);
    AddAimDrag();
    Down(0, {100, 100});
    Down(1, {200, 200});
    // Destroying a registered detector has to take it off the manager and lift its lock, so finger
    // 0 is free again by the next frame.
    grab.reset();
    RunFrames();
    EXPECT_EQ(Manager.GetFreeTouches(TouchPhase::Stationary).First()->FingerId(), 0);

    Manager.GetObject().Destroy();
    RunFrames();
    // Its manager is gone, so there is nothing to remove it from: false is expected, not an
    // exception. From here on the test must not use the old manager.
    EXPECT_FALSE(InputManager::Remove(Aim));
    Spawn<InputManager>();
    InputManager::Add(Aim);
    Up(0, {100, 100});
    Down(0, {100, 100});
    Slide(0, {105, 100});
    EXPECT_EQ(Dragged, Vector2(5, 0));
}

TEST_F(Gestures, ANewManagersFingersAreFreeOfTheLocksAndUsesOfTheOneThatWent)
{
    TouchGestureDetector grab;
    grab.LockTouches = true;
    InputManager::Add(grab);
    Down(0, {100, 100});
    Down(1, {200, 200});
    RunFrames();
    for (TouchState& touch : Manager.GetTouches(TouchPhase::Stationary))
        if (touch.FingerId() == 1)
            touch.Use();
    ASSERT_FALSE(Manager.GetFreeTouches(TouchPhase::Stationary).First()) << "the grab locks 0, and 1 is used";

    Manager.GetObject().Destroy();
    RunFrames();
    InputManager& fresh = Spawn<InputManager>();
    RunFrames();
    std::vector<int> free;
    for (const TouchState& touch : fresh.GetFreeTouches(TouchPhase::Stationary))
        free.push_back(touch.FingerId());
    EXPECT_EQ(free, (std::vector{0, 1}));
}

TEST_F(Gestures, OnlyFingersThatBeginLaterAreTakenAndDisablingLetsGoAtOnce)
{
    Down(0, {100, 100});
    AddAimDrag();
    Slide(0, {110, 100});
    EXPECT_EQ(Dragged, Vector2(0)) << "the finger was down before the drag was registered";

    Up(0, {110, 100});
    Down(0, {100, 100});
    Slide(0, {105, 100});
    EXPECT_EQ(Dragged, Vector2(5, 0));
    RunFrames();
    EXPECT_FALSE(Manager.GetFreeTouches(TouchPhase::Stationary).First());

    // Read without running a frame, so the finger has to be given back within this call.
    Aim.SetEnabled(false);
    EXPECT_TRUE(Manager.GetFreeTouches(TouchPhase::Stationary).First());
    Aim.SetEnabled(true);
    Slide(0, {120, 100});
    EXPECT_EQ(Dragged, Vector2(5, 0)) << "the finger was down before the drag came back";
}

TEST_F(Gestures, TapsHoldsAndSwipesAreToldApart)
{
    TapGestureDetector tap;
    HoldGestureDetector hold;
    SwipeGestureDetector swipe;
    Note(tap.Tap, "tap");
    Note(hold.Hold, "hold");
    Note(swipe.Swipe, "swipe");
    // The swipe goes first, so that it sees the lift of a tap before that is used.
    for (GestureDetector* detector : std::initializer_list<GestureDetector*>{&swipe, &tap, &hold})
        InputManager::Add(*detector);

    struct Case {
        std::vector<Vector2> Way;
        double Stay;
        Texts Expected;
        SwipeDirection Direction = SwipeDirection::None;
    };
    // Offsets count from the start, not from the step before. A rest of 0.1 seconds is a tap and
    // 0.7 a hold, but 11 pixels of movement spoil the hold. A swipe has to pass 40 pixels: 41
    // upwards count and 40 do not. It must also keep to one direction: (-50, 40) slants too much,
    // and 2 pixels to the right spoil the 60 to the left that follow.
    const Case cases[] = {
        {{}, 0.1, {"tap"}},
        {{}, 0.7, {"hold"}},
        {{{11, 0}}, 0.7, {}},
        {{{-20, 5}, {-45, 10}}, 0, {"swipe"}, SwipeDirection::Left},
        {{{0, 41}}, 0, {"swipe"}, SwipeDirection::Up},
        {{{0, 40}}, 0, {}},
        {{{-50, 40}}, 0, {}},
        {{{2, 0}, {-60, 0}}, 0, {}},
    };
    for (const Case& gesture : cases) {
        const Vector2 start(500, 20);
        Down(0, start);
        for (const Vector2& step : gesture.Way)
            Slide(0, start + step);
        RunSeconds(gesture.Stay);
        Up(0, start + (gesture.Way.empty() ? Vector2() : gesture.Way.back()));
        RunFrames(3);
        EXPECT_EQ(Heard(), gesture.Expected) << &gesture - cases;
        if (gesture.Direction != SwipeDirection::None) {
            EXPECT_EQ(swipe.DetectedSwipeDirection(), gesture.Direction);
        }
    }
    EXPECT_THROW(swipe.SetSwipesToDetect(SwipeDirection::None), std::invalid_argument);
}

TEST_F(Gestures, ASwipeWhileTimeStandsStillHasNoSpeed)
{
    SwipeGestureDetector swipe;
    std::optional<float> speed;
    swipe.Swipe.Add([&](GestureDetector&, const SwipeGestureEventArgs& args) { speed = args.Velocity; });
    InputManager::Add(swipe);
    // The move covers 100 pixels in no time at all. Dividing by that time would give infinity, so
    // zero is expected, and the empty optional tells a zero speed from a swipe that was not
    // reported.
    Time::SetScale(0);
    Down(0, {100, 100});
    Slide(0, {200, 100});
    EXPECT_EQ(speed, 0.0f);
}

TEST_F(Gestures, BothKindsOfDoubleTapNeedTheSecondTapSoon)
{
    TapGestureDetector byPhase;
    TapGestureDetectorSimple byCount;
    byPhase.SetTapCount(2);
    byCount.SetTapCount(2);
    // Both detectors watch the same finger. If this one used it up on success, the other could
    // miss the second tap.
    byCount.UseTouchesOnDetected = false;
    Note(byPhase.Tap, "phase");
    Note(byCount.Tap, "count");
    InputManager::Add(byPhase);
    InputManager::Add(byCount);

    for (const auto& [gap, expected] : {std::pair(0.1, Texts{"count", "phase"}), {0.6, Texts{}}}) {
        Click({100, 100});
        RunSeconds(gap);
        Click({100, 100});
        // Longer than the 0.6 seconds that already part two taps, so the last tap of one round
        // cannot pair with the first of the next.
        RunSeconds(1);
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(Gestures, TurnsAndPinchesAreToldApart)
{
    RotationGestureDetector turn;
    ScaleGestureDetector pinch;
    float angle = 0, scale = 0;
    turn.Rotate.Add([&](GestureDetector&, const RotationGestureEventArgs& args) { angle = args.TotalRotation; });
    pinch.Scale.Add([&](GestureDetector&, const ScaleGestureEventArgs& args) { scale = args.TotalScale; });
    InputManager::Add(turn);
    InputManager::Add(pinch);

    const Vector2 pivot(400, 300);
    Down(0, pivot);
    Down(1, pivot + Vector2(-80, 60));
    Slide(1, pivot + Vector2(-120, 90));
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    EXPECT_NEAR(angle, 0, 1e-3f);

    // A quarter turn against the clock, across the seam of the angles.
    Slide(1, pivot + Vector2(-90, -120));
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    // The line between the fingers goes from about 143 to -127 degrees. The plain difference of
    // -270 has to be wrapped to 90, and the sign is turned because clockwise counts as positive.
    EXPECT_NEAR(angle, -90, 1e-3f);
    Up(0, pivot);

    turn.Origin = Vector2(0);
    // With a fixed Origin one finger is enough: going from straight above it to its right is a
    // quarter turn clockwise, so plus 90.
    Down(0, {0, 100});
    Slide(0, {100, 0});
    EXPECT_NEAR(angle, 90, 1e-3f);
}

TEST_F(Gestures, TheMouseCanStandForFingers)
{
    Manager.SimulateTouchByMouse = true;
    AddAimDrag();
    Send(InputEvent::MouseTo({100, 100}));
    Send(InputEvent::Press(Key::MouseRight));
    Send(InputEvent::MouseTo({120, 100}));
    Send(InputEvent::Release(Key::MouseRight));
    // The button is up by now, so this move belongs to no finger and the drag stays at 120 - 100 =
    // 20.
    Send(InputEvent::MouseTo({300, 100}));
    EXPECT_EQ(Dragged, Vector2(20, 0));
}

TEST_F(Gestures, TheLongestMoveWinsAndPressesMergeOrTimeOut)
{
    const InputButton a = InputManager::CreateButton("A", {Key::A});
    const InputButton b = InputManager::CreateButton("B", {Key::B, Key::Space});
    Move jab("jab", {b}), combo("combo", {a, b}), both("both", {a | b});
    for (Move* move : {&jab, &combo, &both}) {
        Note(move->Perform, move->Name());
        InputManager::Add(*move);
    }

    // With 0.3 seconds between the keys, combo wins over jab, though both end on B. Without a gap
    // the two presses merge into the single step of both. After 0.6 the press of A is forgotten
    // and B alone makes a jab. Space stands for B throughout, as its second key.
    for (const auto& [gap, expected] : {std::pair(0.3, "combo"), {0.0, "both"}, {0.6, "jab"}}) {
        Tap(Key::A);
        RunSeconds(gap);
        Tap(Key::Space);
        RunSeconds(1);
        EXPECT_EQ(Heard(), Texts{expected});
    }

    // Each button owns one bit of a 32-bit value. A and B took bits 0 and 1, these thirty fill
    // bits 2 to 31, and the next has no bit left and throws.
    for (int made = 2; made < 32; ++made)
        EXPECT_EQ(uint32_t(InputManager::CreateButton("", {}).Value()), 1u << made);
    EXPECT_THROW(InputManager::CreateButton("", {}), std::logic_error);
}

}  // namespace
}  // namespace Thalor::Framework::TouchInput
