/*
 * Injects raw events, runs frames and checks what the game can then read about keys, touches and
 * the mouse. Injected events take effect when a frame runs, so the tests alternate between the
 * two. The later tests also look at PressRecord, which tells whether a press is free, spent, used
 * or locked, and at the claims through which InputState lets an owner mark fingers.
 */
#include "engine/input/InputState.h"
#include "support/EngineTest.h"

namespace Thalor {
namespace {

using InputTest = EngineTest;
using enum TouchPhase;

TEST_F(InputTest, ADoubleClickWithinOneFrameIsTwoWholeTouches)
{
    Input::Inject(InputEvent::MouseTo({100, 50}));
    // Four events are injected at once, yet a press and its release must not fall into the same
    // frame, or the game would miss the click.
    for (int click = 0; click < 2; ++click) {
        Input::Inject(InputEvent::Press(Key::MouseLeft));
        Input::Inject(InputEvent::Release(Key::MouseLeft));
    }
    // One step of the double click for each frame; the tap count goes up with the second press and
    // stays for its release.
    for (const auto& [phase, taps] : {std::pair(Began, 1), {Ended, 1}, {Began, 2}, {Ended, 2}}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(std::tuple(touch.Phase, touch.TapCount, touch.Position), std::tuple(phase, taps, Vector2(100, 50)));
        EXPECT_EQ(Input::WentDown(Key::MouseLeft), phase == Began);
    }
    // An ended touch is reported for one frame and is gone in the next.
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheFirstFingerDrivesTheMouseAndLosingFocusLetsGoOfEverything)
{
    Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerDown, 0, {10, 10}));
    Input::Inject(InputEvent::Press(Key::D));
    RunFrames();
    Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerMove, 0, {15, 12}));
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The finger went from (10, 10) to (15, 12) since the last frame.
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(5, 2));
    EXPECT_EQ(Input::MousePosition(), Vector2(15, 12));
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft) && Input::GetAxis("Horizontal") == 1);

    // No release is sent for the finger or for D. Losing focus alone must cancel the touch and let
    // go of the keys.
    Input::Inject(InputEvent::Focus(false));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, Canceled);
    EXPECT_FALSE(Input::AnyKeyHeld() || Application::HasFocus());
}

TEST_F(InputTest, ASpentPressIsHadByNothingUntilItLiftsWhetherTheMouseOrTheFirstFingerMadeIt)
{
    using enum InputEvent::Kind;
    const PressRecord& presses = PressRecord::Get();
    // Looks at one press from three sides: as finger 0, as the left mouse button, and as the game
    // asks for it.
    const auto mouseFingerIsSpent = [&] {
        return std::tuple(presses.Of(0).IsSpent, presses.IsSpent(Key::MouseLeft), Input::WentDown(Key::MouseLeft));
    };
    const std::pair<InputEvent, InputEvent> pointers[]{
        {InputEvent::Press(Key::MouseLeft), InputEvent::Release(Key::MouseLeft)},
        {InputEvent::Finger(FingerDown, 0, {100, 50}), InputEvent::Finger(FingerUp, 0, {100, 50})},
    };
    for (const auto& [down, up] : pointers) {
        Input::Inject(down);
        Input::Inject(InputEvent::Press(Key::D));
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_TRUE(presses.Of(0).IsFree() && Input::WentDown(Key::MouseLeft));
        // Spends the finger's press and that of D together, so the game sees neither go down
        // although both are still held.
        Input::SpendNewPresses();
        EXPECT_EQ(mouseFingerIsSpent(), std::tuple(true, true, false));
        EXPECT_FALSE(Input::WentDown(Key::D) || Input::AnyKeyWentDown() || presses.Of(0).IsFree());

        // A is new in this frame while the others are merely held. Spending again must not free
        // the older presses.
        Input::Inject(InputEvent::Press(Key::A));
        RunFrames();
        Input::SpendNewPresses();
        EXPECT_TRUE(presses.Of(0).IsSpent && presses.IsSpent(Key::D)) << "held presses stay spent";

        Input::Inject(up);
        Input::Inject(InputEvent::Release(Key::D));
        RunFrames();
        EXPECT_FALSE(presses.IsSpent(Key::MouseLeft) || presses.IsSpent(Key::D));
        // The spent mark is gone in the frame of the release, but the touch itself needs one more
        // frame to disappear.
        RunFrames();
        EXPECT_TRUE(Input::Touches().empty() && presses.Of(0).IsFree());
        Input::Inject(down);
        RunFrames();
        EXPECT_EQ(mouseFingerIsSpent(), std::tuple(false, false, true)) << "a new press is free";
        // Lifts what is still down, and runs two frames so that the ended touch is gone before the
        // next pointer has its turn.
        Input::Inject(up);
        Input::Inject(InputEvent::Release(Key::A));
        RunFrames(2);
    }
    // Fingers count from 0, so the limit itself is the first index refused, at the moment of
    // injecting.
    EXPECT_THROW(Input::Inject(InputEvent::Finger(FingerDown, TouchBridge::FingerLimit, {})), std::out_of_range);
}

TEST_F(InputTest, OnlyTheLatestClaimOnTheFingersLocksAndUsesThem)
{
    const PressRecord& presses = PressRecord::Get();
    const Object owner;
    InputState::FingerClaim first = InputState::Get().ClaimFingers();
    // A copy stands for the same claim: it can mark fingers too, and it loses that right when the
    // original gives up.
    const InputState::FingerClaim firstsCopy = first;  // As a touch state holds it.
    first.SetLocker(3, owner.GetHandle());
    firstsCopy.SetUsed(4, true);
    EXPECT_TRUE(presses.Of(3).IsLockedBy(owner) && presses.Of(4).IsUsed);

    // Giving it up forgets what it marked, and the next owner's marks are its own.
    first.GiveUp();
    EXPECT_TRUE(presses.Of(3).IsFree() && presses.Of(4).IsFree());
    InputState::FingerClaim second = InputState::Get().ClaimFingers();
    // The first claim has ended, so a mark made through its copy must have no effect.
    firstsCopy.SetLocker(3, owner.GetHandle());
    second.SetUsed(5, true);
    EXPECT_TRUE(presses.Of(3).IsFree() && presses.Of(5).IsUsed);

    // A new claim takes over one that is held.
    const InputState::FingerClaim third = InputState::Get().ClaimFingers();
    EXPECT_TRUE(presses.Of(5).IsFree());
    second.SetUsed(6, true);
    third.SetUsed(7, true);
    EXPECT_TRUE(presses.Of(6).IsFree() && presses.Of(7).IsUsed);
}

}  // namespace
}  // namespace Thalor
