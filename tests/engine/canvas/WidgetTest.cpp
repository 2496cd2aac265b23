/*
 * Drives canvas widgets with simulated mouse, finger, wheel and key events and checks their state,
 * their callbacks and where their parts end up. The fixture places widgets in one common Area,
 * with the points Inside and Outside to aim at, and buttons made by AddButton all add to the same
 * Clicks counter. Events pass through the input path in the order sent, so hover, press and focus
 * carry over from one step of a test to the next. Setters such as SetValue are used beside real
 * input to check that both report changes.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiMask.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiTextInput.h"
#include "engine/canvas/UiToggle.h"
#include "engine/core/Utf8.h"
#include "support/CanvasTest.h"
#include "support/WholeCharacters.h"

namespace Thalor {
namespace {

using enum InputEvent::Kind;

class Widgets : public CanvasTest {
protected:
    static constexpr Rect Area{100, 100, 200, 100};
    static constexpr Vector2 Inside{200, 150};
    static constexpr Vector2 Outside{600, 600};

    UiButton& AddButton(SceneObject& parent, const Rect& area = Area)
    {
        auto& button = Put<UiButton>(parent, area);
        button.Clicked.Add([this] { ++Clicks; });
        return button;
    }

    /// Shows 100 of 500 units, in `Area`.
    UiScrollView& AddScrollView()
    {
        auto& view = Put<UiScrollView>(Root, Area);
        view.GetObject().Add<UiMask>();
        view.Content = RectTransform::Of(view.GetObject().AddChild("Content"));
        // The content hangs from the view's top, from y = 200 down to -300, which leaves 400 units
        // of scrolling. The normalized position is 1 at the top and 0 at the bottom.
        view.Content->Place(TextAnchor::UpperLeft, {}, {200, 500});
        return view;
    }

    int Clicks = 0;
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOverIt)
{
    UiButton& button = AddButton(Root);
    button.GetObject().AddChild("Icon").Add<UiImage>();
    // The first drag presses on the button and releases elsewhere, the second the other way round.
    // Neither is a click, but the second leaves the mouse over the button, hence the highlight.
    Drag(Inside, Outside);
    Drag(Outside, Inside);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(button.State(), WidgetState::Highlighted);

    Send({InputEvent::Press(Key::MouseLeft)});
    EXPECT_EQ(button.State(), WidgetState::Pressed);
    Send({InputEvent::Release(Key::MouseLeft)});
    EXPECT_EQ(Clicks, 1);

    // Losing the window's focus drops the press, so the count stays at 1.
    Send({InputEvent::Press(Key::MouseLeft), InputEvent::Focus(false)});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Widgets, TwoFingersClickOnceAndLeaveNoHover)
{
    UiButton& button = AddButton(Root);
    // The second finger goes down and up while the first still holds the button. After touch the
    // button ends as Selected, since no pointer is left hovering over it.
    Send({InputEvent::Finger(FingerDown, 0, Inside), InputEvent::Finger(FingerDown, 1, Inside),
          InputEvent::Finger(FingerUp, 1, Inside), InputEvent::Finger(FingerUp, 0, Inside)});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(button.State(), WidgetState::Selected);
}

TEST_F(Widgets, CoversGroupsAndLocksKeepThePointerAway)
{
    auto& group = Root.AddChild("Page").Add<CanvasGroup>();
    UiButton& button = AddButton(group.GetObject());
    auto& above = Spawn<Canvas>();
    auto& cover = above.GetObject().AddChild("Cover").Add<UiImage>();
    const auto clicks = [&] {
        Click(Inside);
        // Reading the counter also sets it back to 0, so each call judges its own click alone.
        return std::exchange(Clicks, 0) == 1;
    };

    EXPECT_FALSE(clicks());
    above.SortOrder = -1;
    EXPECT_TRUE(clicks());
    above.SortOrder = 1;
    cover.RaycastTarget = false;
    // Each of the three flags blocks the click by itself, and setting it back restores the button,
    // so no round affects the next.
    for (bool* allowed : {&button.Interactable, &group.Interactable, &group.BlocksRaycasts}) {
        *allowed = false;
        EXPECT_FALSE(clicks());
        *allowed = true;
        EXPECT_TRUE(clicks());
    }
}

TEST_F(Widgets, AButtonMayVanishWhileItIsHeld)
{
    UiButton& button = AddButton(Root);
    Send({InputEvent::MouseTo(Inside), InputEvent::Press(Key::MouseLeft)});
    // After these frames the reference must not be used again; the release then has to cope with a
    // pressed object that is gone.
    button.GetObject().Destroy();
    RunFrames();
    Send({InputEvent::MouseTo(Outside), InputEvent::Release(Key::MouseLeft)});
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Widgets, AToggleFlipsItsCheckmarkAndReportsEveryChange)
{
    auto& toggle = Put<UiToggle>(Root, Area);
    toggle.Checkmark = toggle.GetObject().AddChild("Mark").Add<UiImage>();
    std::vector<bool> reported;
    toggle.ValueChanged.Add([&](bool on) { reported.push_back(on); });
    Click(Inside);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // The click turns the toggle on. SetIsOn(true) then changes nothing and is not reported, while
    // SetIsOn(false) is.
    EXPECT_EQ(reported, (std::vector{true, false}));
    EXPECT_FALSE(toggle.Checkmark->IsEnabled());
}

TEST_F(Widgets, ASliderFollowsThePointerInItsDirection)
{
    auto& slider = Put<UiSlider>(Root, Area);
    slider.FillRect = RectTransform::Of(slider.GetObject().AddChild("Fill"));
    slider.Direction = SliderDirection::RightToLeft;
    slider.MaxValue = 4;
    slider.WholeNumbers = true;
    std::vector<float> reported;
    slider.ValueChanged.Add([&](float value) { reported.push_back(value); });

    // From the right edge at 300, the press at 245 is 55 of 200 units in, or 1.1 of 4, and rounds
    // to 1. The pointer then leaves the slider but still drives it, held at the maximum of 4.
    Drag({245, 150}, {0, 600});
    slider.SetValue(3);
    EXPECT_EQ(reported, (std::vector<float>{1, 4, 3}));
    // A value of 3 of 4 fills 150 of the 200 units, measured from the right edge: from 150 to 300.
    EXPECT_TRUE(IsAt(*slider.FillRect, {150, 100, 150, 100}));
}

TEST_F(Widgets, AScrollViewTakesADragFromItsButtonsAndFlingsWithinItsEnds)
{
    UiScrollView& view = AddScrollView();
    AddButton(view.Content->GetObject(), {0, 0, 200, 500});
    // The button reaches down past y = 50, but the view's mask ends at 100.
    Click({200, 50});
    EXPECT_EQ(Clicks, 0) << "the masked part of the button was hit";
    // A movement of 3 units is small enough to remain a click; the drag of 80 further down scrolls
    // instead and cancels it.
    Drag(Inside, Inside + Vector2(0, 3));
    EXPECT_EQ(Clicks, 1);

    Drag({200, 110}, {200, 190});
    EXPECT_EQ(Clicks, 1);
    // Dragging up by 80 of the 400 units gives 1 - 0.2 = 0.8, or less if the fling has already
    // begun. It then runs on to the bottom and stops there.
    EXPECT_LE(view.VerticalNormalizedPosition(), 0.8f);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0);
}

TEST_F(Widgets, TheWheelScrollsAndContentThatShrinksReturnsToTheTop)
{
    UiScrollView& view = AddScrollView();
    view.WheelStep = 50;
    view.VerticalThumb = RectTransform::Of(view.GetObject().AddChild("Thumb"));
    // Two notches of 50 scroll 100 of 400 units, which leaves the position at 0.75. The thumb is
    // 100 / 500 of the view's 100, so 20 high, and has 80 of travel: 100 + 0.75 * 80 = 160.
    Send({InputEvent::MouseTo(Inside), InputEvent::Scroll(-2)});
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.75f);
    EXPECT_TRUE(IsAt(*view.VerticalThumb, {100, 160, 200, 20}));

    view.Content->SetSize({200, 40});
    RunFrames();
    // Content of 40 is shorter than the view, so it is held against the top: 200 - 40 = 160.
    EXPECT_TRUE(IsAt(*view.Content, {100, 160, 200, 40}));
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);
}

TEST_F(Widgets, ATextInputHearsKeysOnlyWhileFocused)
{
    auto& input = Put<UiTextInput>(Root, Area);
    input.TextComponent = input.GetObject().AddChild("Text").Add<UiText>();
    input.DigitsOnly = true;
    input.CharacterLimit = 2;
    std::string ended;
    input.EditEnded.Add([&](const std::string& text) { ended = text; });

    Send({InputEvent::Typed('9')});
    Click(Inside);
    // The letter is refused as no digit. LeftArrow puts the caret before the 1, so the 2 goes in
    // front, and the 3 exceeds the limit of two.
    Send({InputEvent::Typed('1'), InputEvent::Typed('x'), InputEvent::Press(Key::LeftArrow), InputEvent::Typed('2'),
          InputEvent::Typed('3')});
    Click(Outside);
    // The click outside has ended the editing, so this key must not change the text.
    Tap(Key::Backspace);
    EXPECT_EQ(ended, "21");
    EXPECT_EQ(input.TextComponent->Text, "21");
}

// Each sequence typed a code at a time, as the keyboard or a paste sends it.
TEST_F(Widgets, ATextInputStepsOverWhatIsDrawnAsOneCharacter)
{
    auto& input = Put<UiTextInput>(Root, Area);
    input.TextComponent = input.GetObject().AddChild("Text").Add<UiText>();
    const auto type = [&](std::u32string_view typed) {
        for (const char32_t code : typed)
            Send({InputEvent::Typed(code)});
    };
    Click(Inside);
    for (const auto& [name, codes] : WholeCharacters) {
        SCOPED_TRACE(name);
        const std::string one = Utf8::Encode(codes);
        // The round before left a limit of 5, so it is lifted again. Focus stays from the single
        // click ahead of the loop.
        input.CharacterLimit = 0;
        input.SetText("");
        type(U"a" + std::u32string(codes) + U"b");
        // Two steps left pass b and the whole sequence, so x goes in before it, and one step right
        // brings y after it.
        for (const Key key : {Key::LeftArrow, Key::LeftArrow})
            Tap(key);
        type(U"x");
        Tap(Key::RightArrow);
        type(U"y");
        EXPECT_EQ(input.Text(), "ax" + one + "yb");
        for (const Key key : {Key::LeftArrow, Key::LeftArrow, Key::Delete, Key::End})
            Tap(key);
        type(codes);
        Tap(Key::Backspace);
        EXPECT_EQ(input.Text(), "axyb");

        input.CharacterLimit = 5;
        // Four characters are there, so the sequence takes the fifth place whole and z is refused.
        type(std::u32string(codes) + U"z");
        EXPECT_EQ(input.Text(), "axyb" + one);
        EXPECT_EQ(input.TextComponent->Caret, input.Text().size());
    }
}

}  // namespace
}  // namespace Thalor
