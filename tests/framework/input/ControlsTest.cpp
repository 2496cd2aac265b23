/*
 * Checks the on-screen buttons, the stick, the editor that rearranges them, and the mouse and keys
 * that take the place of fingers. A test places controls, feeds them touches or input events, and
 * compares the words that Heard returns and the offset in Dragged. Heard empties its list, so each
 * call covers what happened since the last. The mouse tests rest on a finger that DesktopControls
 * holds down for the mouse: it needs a few frames to land, which is why they run Settle frames
 * before they expect the mouse to aim.
 */
#include "InputTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/input/DesktopControls.h"
#include "framework/input/JoyElementResizer.h"
#include "framework/input/JoyStick.h"

namespace Thalor::Framework::TouchInput {
namespace {

constexpr Rect Corner{1100, 50, 100, 100};
const Vector2 OnCorner = Corner.Center();

using Controls = InputTest;

TEST_F(Controls, OneFingerDragsWhileAnotherHoldsAButton)
{
    const JoyButton& button = AddButton(Corner);
    AddAimDrag();

    Down(0, OnCorner);
    EXPECT_TRUE(button.IsPressed());
    RunFrames();
    Down(1, {400, 300});
    Slide(0, OnCorner + Vector2(10));
    Slide(1, {450, 320});
    EXPECT_TRUE(button.IsDown() && !button.IsPressed());
    EXPECT_EQ(Dragged, Vector2(50, 20));

    Up(0, OnCorner);
    EXPECT_TRUE(button.IsReleased() && !button.IsDown());
    // This finger belongs to the drag, so passing over the button must not press it: one pressed
    // and one released are all that is heard.
    Slide(1, OnCorner);
    EXPECT_EQ(Heard(), (Texts{"pressed", "released"}));
}

TEST_F(Controls, AFingerThatLandsRightAfterAButtonPressAimsAtOnce)
{
    const JoyButton& button = AddButton(Corner);
    AddAimDrag();

    Down(0, OnCorner);
    Down(1, {400, 300});
    Slide(1, {450, 320});
    EXPECT_TRUE(button.IsDown());
    EXPECT_EQ(Dragged, Vector2(50, 20));
}

TEST_F(Controls, AFreeFingerSlidesOntoAButtonAndIsSpentOnceItStraysOff)
{
    const JoyButton& button = AddButton(Corner);
    Down(0, {500, 100});
    Slide(0, OnCorner);
    // A held button keeps its finger up to 100 pixels beyond the edge at x = 1100, so 1000 still
    // holds and 999 lets go. Coming back does not press again, as the finger is spent until it
    // lifts.
    Slide(0, {Corner.X - 100, 100});
    EXPECT_TRUE(button.IsDown());
    Slide(0, {Corner.X - 101, 100});
    Slide(0, OnCorner);
    EXPECT_EQ(Heard(), (Texts{"pressed", "released"}));
}

TEST_F(Controls, NeitherAPauseNorASwitchedOffButtonSpoilsTheNextTouch)
{
    JoyButton& button = AddButton(Corner);
    AddAimDrag();

    Down(0, OnCorner);
    Global::IsGamePaused = true;
    // Lifted during the pause, when buttons hear nothing, so the button stays down until the game
    // goes on. The release is told then, ahead of the next press.
    Up(0, OnCorner);
    RunFrames(2);
    EXPECT_TRUE(button.IsDown());
    Global::IsGamePaused = false;
    RunFrames();
    Down(0, OnCorner);
    EXPECT_EQ(Heard(), (Texts{"pressed", "released", "pressed"}));

    // Switching the object off lets go at once but raises no released event, as the empty list at
    // the end shows. The finger that held the button must not keep the next one from aiming.
    button.GetObject().SetActive(false);
    EXPECT_FALSE(button.IsDown());
    Up(0, OnCorner);
    Down(0, {100, 100});
    Slide(0, {110, 100});
    EXPECT_EQ(Dragged, Vector2(10, 0));
    EXPECT_EQ(Heard(), Texts{});
}

TEST_F(Controls, AStickTurnsAnOffsetIntoAxes)
{
    auto& stick = Spawn<JoyStick>([](JoyStick& made) { made.Position = {100, 100, 200, 200}; });
    const auto axes = [&] {
        return Vector4(stick.HorizontalAxis(), stick.VerticalAxis(), stick.RoundedHorizontalAxis(),
                       stick.RoundedVerticalAxis());
    };

    // Its radius is 80 pixels.
    Down(0, {240, 240});
    EXPECT_EQ(axes(), Vector4(0.5f, 0.5f, 1, 0));
    // Each axis is cut to 1 by itself. The offset of (-200, 200) from the centre gives (-1, 1);
    // cut to a circle it would be about (-0.71, 0.71).
    Slide(0, {0, 400});
    EXPECT_EQ(axes(), Vector4(-1, 1, -1, 1));
    Up(0, {0, 400});
    EXPECT_EQ(axes(), Vector4(0));

    stick.Free = true;
    Down(0, {240, 240});
    EXPECT_EQ(axes(), Vector4(0));
    // A free stick centres itself where the finger lands and is pulled along once the finger is
    // over 80 pixels away. At x = 600 the centre moves to 520, so 560 is an offset of 40 and reads
    // 0.5.
    Slide(0, {600, 240});
    Slide(0, {560, 240});
    EXPECT_EQ(axes(), Vector4(0.5f, 0, 1, 0));
    stick.SetEnabled(false);
    EXPECT_EQ(axes(), Vector4(0));
}

TEST_F(Controls, TheEditorSelectsMovesAndResizesControlsInsteadOfPressingThem)
{
    Screen::ResizeWindow(2560, 1440);
    JoyButton& plain = AddButton({100, 100, 40, 40});
    SceneObject& element = Spawn<Canvas>().GetObject().AddChild("Button");
    auto& anchored = element.Add<JoyButton>();
    anchored.Transform = RectTransform::Of(element);
    anchored.Transform->SetAnchors({0.5f, 0.5f}, {0.75f, 0.75f});
    // The empty entry in the middle has to be skipped without harm to the one after it.
    auto& editor = Spawn<JoyElementResizer>([&](JoyElementResizer& made) { made.Elements = {plain, {}, anchored}; });

    const auto pinchAndDrag = [&](float scale) {
        Down(0, {400, 600});
        Down(1, {500, 600});
        Slide(1, {400 + 100 * scale, 600});
        Up(1, {400 + 100 * scale, 600});
        Up(0, {400, 600});
        Down(0, {400, 600});
        Slide(0, {420, 560});
        Up(0, {420, 560});
    };
    Click({120, 120});
    // The fingers close from 100 pixels to 10, which asks for a width of 4, but the size stops at
    // 16. Shrunk around its centre (120, 120) the button starts at (112, 112), and the drag by
    // (20, -40) takes it to (132, 72).
    pinchAndDrag(0.1f);
    EXPECT_EQ(plain.Position, (Rect{132, 72, 16, 16}));

    Click({1600, 900});
    Click({5, 5});
    EXPECT_EQ(editor.SelectedElement(), &anchored);
    // The anchors span {1280, 720, 640, 360} of the enlarged window. Doubled around the centre
    // (1600, 900) that starts at (960, 540), and the drag takes it to (980, 500). The click on the
    // empty spot before has not cleared the selection.
    pinchAndDrag(2);
    EXPECT_EQ(anchored.Position, (Rect{980, 500, 1280, 720}));
    EXPECT_EQ(Heard(), Texts{});

    editor.SetEnabled(false);
    Click(plain.Position.Center());
    EXPECT_EQ(Heard(), (Texts{"pressed", "released"}));
}

class MouseAndKeys : public InputTest {
protected:
    MouseAndKeys()
    {
        Desktop.Bind(Key::MouseLeft, Button);
        Desktop.Bind(Key::Q, Button);
        AddAimDrag();
        RunFrames(Settle);
    }

    /// Whether moving the mouse drags by just as much.
    bool MouseAims()
    {
        Dragged = {};
        Send(InputEvent::MouseBy({7, -3}));
        return Dragged == Vector2(7, -3);
    }

    /// The most frames that the mouse's finger takes to come down.
    static constexpr int Settle = 3;
    JoyButton& Button = AddButton(Corner);
    DesktopControls& Desktop = Spawn<DesktopControls>();
};

TEST_F(MouseAndKeys, TheMouseDragsWithoutLimitWhileAKeyHoldsAButtonAndNoWidgetIsClicked)
{
    SceneObject& cover = Spawn<Canvas>().GetObject().AddChild("Cover");
    cover.Add<UiImage>();
    Note(cover.Add<UiButton>().Clicked, "clicked");
    EXPECT_TRUE(Input::IsMouseCaptured());

    for (const Key key : {Key::MouseLeft, Key::Q}) {
        Send(InputEvent::Press(key));
        Dragged = {};
        // Farther than the screen is wide or high, so the drag must not stop at an edge.
        Send(InputEvent::MouseBy({5000, -2000}));
        EXPECT_EQ(Dragged, Vector2(5000, -2000));
        EXPECT_TRUE(Button.IsDown());
        Send(InputEvent::Release(key));
        EXPECT_EQ(Heard(), (Texts{"pressed", "released"}));
    }
}

TEST_F(MouseAndKeys, TheMouseNeverSlidesOntoAButtonAndTheQuickestClicksAllCount)
{
    // Without the drag detector the mouse's finger is free, and a real free finger would press the
    // button that it slides onto. The move of (510, -260) from the screen's centre ends on the
    // button and still must not press it.
    InputManager::Remove(Aim);
    Send(InputEvent::MouseBy(OnCorner - Screen::Size() / 2.0f));
    EXPECT_FALSE(Button.IsDown());

    for (int click = 0; click < 2; ++click) {
        Input::Inject(InputEvent::Press(Key::MouseLeft));
        Input::Inject(InputEvent::Release(Key::MouseLeft));
    }
    RunFrames(5);
    EXPECT_EQ(Heard(), (Texts{"pressed", "released", "pressed", "released"}));
}

TEST_F(MouseAndKeys, EveryInterruptionFreesTheMouseAndAKeyStillHeldAfterItPressesAgain)
{
    struct Interruption {
        std::function<void(bool)> Interrupt;
        Texts Heard;  ///< From the press of the key to the end of the interruption.
    };
    // A lost focus lets go of every key: the window tells again of those that are still down when it comes back.
    const Interruption interruptions[] = {
        {[](bool on) { Global::IsGamePaused = on; }, {"pressed", "released", "pressed"}},
        {[&](bool on) { Desktop.GetObject().SetActive(!on); }, {"pressed", "released", "pressed"}},
        {[](bool on) { Input::Inject(InputEvent::Focus(!on)); }, {"pressed", "released"}},
    };
    for (size_t i = 0; i < std::size(interruptions); ++i) {
        SCOPED_TRACE(i);
        const auto& [interrupt, heard] = interruptions[i];
        Send(InputEvent::Press(Key::Q));
        interrupt(true);
        RunFrames(Settle);
        EXPECT_FALSE(Input::IsMouseCaptured());
        EXPECT_TRUE(Input::Touches().empty());

        // It ends after a click of the free mouse, as a dialog does.
        Send(InputEvent::Press(Key::MouseLeft));
        Send(InputEvent::Release(Key::MouseLeft));
        interrupt(false);
        RunFrames(Settle);
        EXPECT_TRUE(MouseAims());
        EXPECT_EQ(Heard(), heard);
        Send(InputEvent::Release(Key::Q));
        // Drops what the release of Q may have added, so that the next interruption is compared
        // with its own words alone.
        Heard();
    }
}

TEST_F(MouseAndKeys, AimingIsFoundAgainByAReturningManagerAndByANewDetector)
{
    ASSERT_TRUE(MouseAims());
    Manager.SetEnabled(false);
    Send(InputEvent::MouseBy({300, 0}));
    Manager.SetEnabled(true);
    RunFrames(Settle);
    EXPECT_TRUE(MouseAims());

    // A drag takes only fingers that come down after it was registered. The mouse's finger
    // therefore has to land anew before it can aim again, and Q must hold the button when it has.
    InputManager::Remove(Aim);
    InputManager::Add(Aim);
    Send(InputEvent::Press(Key::Q));
    RunFrames(Settle);
    EXPECT_TRUE(MouseAims() && Button.IsDown());
}

TEST_F(MouseAndKeys, AClickInTheFrameOfTheMousesReturnAimsAndFires)
{
    Down(0, {200, 200});
    Up(0, {200, 200});
    RunFrames(Settle);
    ASSERT_TRUE(Input::Touches().empty());

    // Injected without running a frame, so the move that brings the mouse back and the press reach
    // the controls together.
    Input::Inject(InputEvent::MouseBy({1, 1}));
    Send(InputEvent::Press(Key::MouseLeft));
    EXPECT_TRUE(Input::IsMouseCaptured());
    EXPECT_TRUE(Button.IsDown());
    EXPECT_TRUE(MouseAims());
    Send(InputEvent::Release(Key::MouseLeft));
    EXPECT_EQ(Heard(), (Texts{"pressed", "released"}));
}

TEST_F(MouseAndKeys, ARealFingerTakesOverUntilTheMouseMoves)
{
    Down(0, {200, 200});
    RunFrames();
    Slide(0, {230, 200});
    Up(0, {230, 200});
    EXPECT_EQ(Dragged, Vector2(30, 0));
    EXPECT_FALSE(Input::IsMouseCaptured());

    Send(InputEvent::MouseBy({1, 1}));
    EXPECT_TRUE(MouseAims());
}

}  // namespace
}  // namespace Thalor::Framework::TouchInput
