/*
 * Injects input events, runs frames and reads back touches, keys and the mouse as a game would see
 * them. Events wait until a frame is run, so the place of RunFrames between them decides what
 * falls into one frame. Two further tests cover the window's viewport and the opening of
 * addresses.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Thalor {
namespace {

using Platform = EngineTest;
using enum TouchPhase;

TEST_F(Platform, ADoubleClickWithinOneFrameIsTwoWholeTouches)
{
    Input::Inject(InputEvent::MouseTo({100, 50}));
    for (int click = 0; click < 2; ++click) {
        Input::Inject(InputEvent::Press(Key::MouseLeft));
        Input::Inject(InputEvent::Release(Key::MouseLeft));
    }
    // The four clicks and releases arrive together but are handed out one a frame; merged into one
    // frame, a press and its release would cancel out.
    for (const auto& [phase, taps] : {std::pair(Began, 1), {Ended, 1}, {Began, 2}, {Ended, 2}}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(std::tuple(touch.Phase, touch.TapCount, touch.Position), std::tuple(phase, taps, Vector2(100, 50)));
        EXPECT_EQ(Input::WentDown(Key::MouseLeft), phase == Began);
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Platform, TheFirstFingerDrivesTheMouseAndLosingFocusLetsGoOfEverything)
{
    Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerDown, 0, {10, 10}));
    Input::Inject(InputEvent::Press(Key::D));
    RunFrames();
    // Sent after a frame of its own for the first position, so the delta is (15 - 10, 12 - 10).
    Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerMove, 0, {15, 12}));
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(5, 2));
    EXPECT_EQ(Input::MousePosition(), Vector2(15, 12));
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft) && Input::GetAxis("Horizontal") == 1);

    Input::Inject(InputEvent::Focus(false));
    RunFrames();
    // The touch is still listed for one frame, as canceled, and the D key is let go without a
    // release event.
    EXPECT_EQ(Input::Touches()[0].Phase, Canceled);
    EXPECT_FALSE(Input::AnyKeyHeld() || Application::HasFocus());
}

TEST_F(Platform, TheViewStaysSixteenByNineInAnyWindow)
{
    Screen::ResizeWindow(1600, 1200);
    // The width of 1600 allows a height of 900, and the spare 300 is split above and below. In the
    // wide window the height of 720 allows 1280, with 360 left on each side.
    EXPECT_EQ(Screen::Viewport(), (Rect{0, 150, 1600, 900}));
    Screen::ResizeWindow(2000, 720);
    EXPECT_EQ(Screen::Viewport(), (Rect{360, 0, 1280, 720}));
    EXPECT_EQ(Screen::Size(), Vector2(1280, 720));
}

TEST_F(Platform, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(Device::OpenUrl("https://example.org/?a=1;b"));
    // The last address begins like a web address but holds a line break.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "http://a\nb"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

}  // namespace
}  // namespace Thalor
