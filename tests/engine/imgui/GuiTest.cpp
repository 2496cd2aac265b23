/*
 * Spawns components whose GUI code is a lambda, injects input and checks which passes ran, what
 * the controls returned and which pixels came out. Show stores the body in a Script and runs a
 * frame, so the controls have been laid out before a test sends input. Bodies capture the test's
 * locals by reference, and the assertions then read what the last pass wrote there. Points are
 * given in GUI coordinates, with y counted from the top, and the helpers flip them before they
 * become input. The picture tests render offscreen and read pixels back, with rows counted from
 * the bottom.
 */
#include "engine/imgui/Gui.h"

#include "bench/AllocationCounter.h"
#include "engine/core/Utf8.h"
#include "engine/imgui/GuiSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/WholeCharacters.h"

namespace Thalor {
namespace {

class Script : public Component {
public:
    // Must be set before the first GUI pass, because OnGui calls it without a check and an empty
    // std::function throws.
    std::function<void()> Body;

    void OnGui() override { Body(); }
};

class GuiPass : public EngineTest {
protected:
    // Covers x 100 to 300 and y 100 to 200. Inside is its centre, and Outside lies beyond it on
    // both axes.
    static constexpr Rect Area{100, 100, 200, 100};
    static constexpr Vector2 Inside{200, 150};
    static constexpr Vector2 Outside{600, 600};

    using EngineTest::EngineTest;

    void Show(std::function<void()> body)
    {
        Spawn<Script>().Body = std::move(body);
        RunFrames();
    }

    static Vector2 OnScreen(Vector2 point) { return Screen::FlipY(point); }
    static InputEvent MouseTo(Vector2 point) { return InputEvent::MouseTo(OnScreen(point)); }

    // Hides the base class's Drag, so the call has to be qualified; without that it would call
    // itself without end.
    void Drag(Vector2 from, Vector2 to) { EngineTest::Drag(OnScreen(from), OnScreen(to)); }

    void ClickAt(Vector2 point) { Click(OnScreen(point)); }
};

TEST_F(GuiPass, ThereIsAPassForEachEventAndThenARepaint)
{
    using enum GuiEventType;
    std::vector<GuiEventType> passes;
    Show([&] { passes.push_back(Gui::CurrentEvent().Type()); });
    // Drops the passes of the frame that Show ran, so the list starts with the injected events.
    passes.clear();
    // The four events go in before a single frame runs, so they must be handled in order and share
    // one Repaint. The second move comes while the right button is down and is therefore expected
    // as MouseDrag, not MouseMove.
    for (const InputEvent& event :
         {MouseTo(Inside), InputEvent::Press(Key::MouseRight), MouseTo(Outside), InputEvent::Typed('a')})
        Input::Inject(event);
    RunFrames();
    Send({InputEvent::Release(Key::MouseRight)});
    EXPECT_EQ(passes, (std::vector{MouseMove, MouseDown, MouseDrag, KeyDown, Repaint, MouseUp, ContextClick, Repaint}));
}

TEST_F(GuiPass, TheLowestDepthTakesTheClickUnlessItIsDisabled)
{
    std::string clicked;
    bool isTopEnabled = true;
    Show([&] {
        Gui::SetDepth(1);
        Gui::SetEnabled(isTopEnabled);
        clicked += Gui::Button(Area, "") ? "top " : "";
    });
    Show([&] {
        Gui::SetDepth(5);
        clicked += Gui::Button(Area, "") ? "below " : "";
    });
    // Pressed on the buttons but released away from them, which must not count as a click on
    // either.
    Drag(Inside, Outside);
    ClickAt(Inside);
    // A disabled button lets the click through to the one at depth 5, which covers the same area.
    isTopEnabled = false;
    ClickAt(Inside);
    EXPECT_EQ(clicked, "top below ");
}

TEST_F(GuiPass, ControlsReturnWhatTheMouseDid)
{
    const std::array<GuiContent, 3> items;
    bool isHeld = false;
    bool isOn = false;
    int chosen = -1;
    // Starts beyond the slider's range of 0 to 100, so the first pass has to return it clamped to
    // 100.
    float value = 500;
    Show([&] {
        isHeld = Gui::RepeatButton(Area, "");
        isOn = Gui::Toggle({400, 0, 100, 20}, isOn, "");
        chosen = Gui::SelectionGrid({400, 100, 200, 200}, chosen, items, 2);
        value = Gui::HorizontalSlider({0, 400, 220, 20}, value, 0, 100);
    });
    EXPECT_EQ(value, 100);

    Send({MouseTo(Inside), InputEvent::Press(Key::MouseLeft)});
    // Further frames without new input show that the repeat button stays true for as long as the
    // mouse is held.
    RunFrames(3);
    EXPECT_TRUE(isHeld);
    Send({InputEvent::Release(Key::MouseLeft)});
    EXPECT_FALSE(isHeld);

    ClickAt({450, 10});
    // Three items in two columns make two rows of about 100 by 100. The point is 50 right of and
    // 150 below the grid's corner, so column 0 of row 1, which is item 2.
    ClickAt({450, 250});
    // Starts on the thumb, which is at the right end for value 100. Moving 100 pixels left takes
    // off 50, so the full range is 200 of the 220 pixels. The drag ends well below the slider and
    // must still be followed.
    Drag({215, 410}, {115, 600});
    EXPECT_TRUE(isOn);
    EXPECT_EQ(chosen, 2);
    EXPECT_FLOAT_EQ(value, 50);
}

TEST_F(GuiPass, TypingGoesToTheFieldFocusedByClickOrByName)
{
    std::string plain;
    std::string named = "x";
    Show([&] {
        // Takes at most two characters, so the 'c' typed below is dropped.
        Gui::TextField(Area, plain, 2);
        // Names the control that follows, so the first field stays without a name.
        Gui::SetNextControlName("Secret");
        Gui::PasswordField({400, 0, 100, 20}, named, U'*');
    });
    ClickAt(Inside);
    Send({InputEvent::Typed('a'), InputEvent::Typed('b'), InputEvent::Typed('c')});
    Gui::FocusControl("Secret");
    Send({InputEvent::Typed('y')});
    EXPECT_EQ(plain, "ab");
    EXPECT_EQ(named, "xy");

    ClickAt(Inside);
    EXPECT_EQ(Gui::FocusedControlName(), "");
    ClickAt({490, 10});
    EXPECT_EQ(Gui::FocusedControlName(), "Secret");
    // A click that hits no field takes the focus away, so the 'z' must reach neither text.
    ClickAt(Outside);
    Send({InputEvent::Typed('z')});
    EXPECT_EQ(named, "xy");
}

TEST_F(GuiPass, AScrollViewMovesAndCutsWhatItHolds)
{
    Vector2 scroll;
    int clicks = 0;
    Show([&] {
        scroll = Gui::BeginScrollView(Area, scroll, {0, 0, 180, 400});
        clicks += Gui::Button({0, 350, 180, 50}, "");
        Gui::EndScrollView();
    });
    // Unscrolled, the button would lie at y 450 to 500, under this click. The view ends at y 200,
    // so the button is cut off and must not react.
    ClickAt({200, 475});
    Send({MouseTo(Inside), InputEvent::Scroll(-1)});
    EXPECT_EQ(scroll, Vector2(0, 40));
    EXPECT_EQ(clicks, 0);

    // The content is 180 wide in a view of 200, and x 292 is in the strip left for the scroll bar.
    // Dragging far past the end stops at 400 - 100 = 300, which brings the button to y 150 to 200,
    // under the next click.
    Drag({292, 120}, {292, 700});
    ClickAt({200, 175});
    EXPECT_EQ(scroll, Vector2(0, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiPass, AWindowMovesByItsHandleAndShieldsWhatLiesBeneath)
{
    Rect window = Area;
    int clicks = 0;
    Show([&] { clicks += Gui::Button({0, 0, 1280, 720}, ""); });
    Show([&] {
        // The moved rectangle is returned and has to be passed in again on the next pass, or the
        // window would not keep its new place.
        window = Gui::Window(
            1, window,
            [] {
                // Measured from the window's own corner: the top 20 pixels, far wider than the
                // window itself.
                Gui::DragWindow(Rect{0, 0, 1000, 20});
            },
            "Title");
    });
    // Begins 50 below the window's top, outside the handle, so the window stays put. Press and
    // release are both over the full-screen button too, which would count a click if the window
    // let it through.
    Drag(Inside, Inside + 5.0f);
    // Begins at (50, 10) within the window, on the handle. The move by (300, 200) takes the corner
    // from (100, 100) to (400, 300).
    Drag({150, 110}, {450, 310});
    EXPECT_EQ(window, (Rect{400, 300, 200, 100}));
    EXPECT_EQ(clicks, 0);
}

class GuiPicture : public GuiPass {
protected:
    GuiPicture() : GuiPass(Display::Offscreen) { Spawn<Camera>().Background = Color::Hex(0xB9824A); }

    static std::shared_ptr<Texture> Plain(Color color)
    {
        Bitmap pixel(1, 1);
        pixel.SetPixel(0, 0, color);
        return std::make_shared<Texture>(std::move(pixel));
    }

    void DrawEverything()
    {
        const auto& picture = Gui::Skin().Toggle.On.Background->Texture;
        Gui::Label({20, 30, 400, 24}, "A label with <b>bold</b> words");
        Gui::Button({20, 64, 120, 36}, "Button");
        Gui::Button({150, 64, 120, 36}, "Hovered");
        Gui::Button({280, 64, 120, 36}, m_WithPicture);
        Gui::SetEnabled(false);
        Gui::Button({410, 64, 120, 36}, "Disabled");
        Gui::SetEnabled(true);
        Gui::Toggle({20, 112, 120, 24}, true, "Checked");
        Gui::Toggle({150, 112, 120, 24}, false, "Unchecked");
        Gui::TextField({20, 148, 250, 30}, m_Text);
        Gui::PasswordField({280, 148, 250, 30}, m_Text, U'•');
        Gui::SetNextControlName("Area");
        Gui::TextArea({20, 190, 250, 80}, m_Text);
        Gui::Box({280, 190, 250, 80}, "Box");
        Gui::HorizontalSlider({20, 282, 510, 20}, 30, 0, 100);
        Gui::VerticalSlider({550, 64, 20, 238}, 30, 0, 100);
        Gui::Toolbar({20, 316, 250, 32}, 1, m_Items);
        Gui::SelectionGrid({20, 360, 250, 80}, 2, m_Items, 2);
        Gui::BeginScrollView({280, 316, 290, 124}, {20, 20}, {0, 0, 400, 300});
        Gui::SelectionGrid({0, 0, 400, 300}, 0, m_Items, 1);
        Gui::EndScrollView();
        // The mode's numeric value picks the column: 120 for the picture and 10 for the gap.
        for (const ScaleMode mode : {ScaleMode::StretchToFill, ScaleMode::ScaleAndCrop, ScaleMode::ScaleToFit})
            Gui::DrawTexture({20 + 130 * float(mode), 460, 120, 60}, picture, mode);
        // Turns about (480, 490), the centre of the button below. The rotation applies to what is
        // drawn after it, so this comes last.
        Gui::RotateAround(20, {480, 490});
        Gui::Button({420, 472, 120, 36}, "Turned");
    }

private:
    // These are members so that a pass does not build them anew, which would show up in the
    // allocation count.
    std::string m_Text = "Some text that is too long for one line of its field";
    const std::array<GuiContent, 3> m_Items{{{"One"}, {"Two"}, {"Three"}}};
    const GuiContent m_WithPicture{"Picture",
                                   GuiSkin::CreateDefault()->HorizontalSliderThumb.Normal.Background->Texture};
};

TEST_F(GuiPicture, ALowerDepthIsOnTopFromTheFirstFrame)
{
    // Red at depth 0 is spawned before blue at depth 1, so drawing in order of creation would
    // leave blue on top. No frame is run ahead of the snapshot.
    for (const auto& [depth, texture] : {std::pair(0, Plain(Color::Red)), std::pair(1, Plain(Color::Blue))}) {
        Spawn<Script>().Body = [depth, texture] {
            Gui::SetDepth(depth);
            Gui::DrawTexture(Area, texture);
        };
    }
    EXPECT_EQ(Snapshot().Pixel(200, 720 - 150), Color::Red);
}

TEST_F(GuiPicture, EveryControlIsDrawnWithoutAllocating)
{
    Show([this] {
        Gui::Window(
            0, {40, 40, 590, 540}, [this] { DrawEverything(); }, "Window");
    });
    Gui::FocusControl("Area");
    // The window's corner is at (40, 40), so this points at (210, 80) within it, on the button
    // labelled "Hovered".
    Send({MouseTo({250, 120}), MouseTo({251, 120})});
    Graphics::ReadScreen().SavePng(PicturePath("gui"));

    // Created after the picture is saved, so that nothing but the Draw call is counted.
    const AllocationCounter allocations;
    GuiSystem::Get().Draw();
    EXPECT_EQ(allocations.Count(), 0u);
}

// "ab" and each sequence of the table, large enough to look at.
TEST_F(GuiPicture, AFieldShowsItsCaretAfterAWholeSequenceAndAPasswordOneSignForEach)
{
    std::string text = "ab";
    for (const WholeCharacter& one : WholeCharacters)
        text += Utf8::Encode(one.Codes);
    std::string secret = text;
    GuiStyle large = Gui::Skin().TextField;
    large.FontSize = 36;
    constexpr Rect Password{20, 100, 1240, 60};
    Show([&] {
        Gui::SetNextControlName("Field");
        Gui::TextField({20, 20, 1240, 60}, text, 0, &large);
        Gui::PasswordField(Password, secret, U'\u2022', 0, &large);
    });
    Gui::FocusControl("Field");
    // From the start, three steps right pass 'a', 'b' and the first whole sequence, however many
    // code points that has.
    for (const Key key : {Key::Home, Key::RightArrow, Key::RightArrow, Key::RightArrow})
        Tap(key);
    const Bitmap picture = Snapshot();
    picture.SavePng(PicturePath("gui-whole-characters"));

    // The signs are counted along the middle of the password field, as stretches that differ from its background.
    const int row = 720 - int(Password.Center().y);
    // Taken a few pixels in from the field's left edge, to miss its border and stay ahead of the
    // first sign.
    const Color background = picture.Pixel(int(Password.X) + 3, row);
    int signs = 0;
    bool inSign = false;
    for (int x = int(Password.X) + 3; x < int(Password.X + Password.Width) - 3; ++x) {
        const Color pixel = picture.Pixel(x, row);
        const bool differs =
            std::abs(pixel.R - background.R) + std::abs(pixel.G - background.G) + std::abs(pixel.B - background.B) >
            0.5f;
        // Counts a sign where a differing stretch begins, so its width does not matter: same,
        // differs, differs, same, differs gives 2.
        signs += differs && !inSign;
        inSign = differs;
    }
    EXPECT_EQ(signs, int(2 + WholeCharacters.size()));
    EXPECT_EQ(text, secret);
}

}  // namespace
}  // namespace Thalor
