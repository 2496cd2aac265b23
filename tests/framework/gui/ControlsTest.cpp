/*
 * Drives the GUI controls with simulated mouse, key and text input, and checks their state, the
 * events they raise and the pixels they draw. Place puts a control on the canvas, Note ties an
 * event to a word in the diary, and Noted hands back the words so far and starts afresh, so a
 * comparison covers what came since the last one. List sets up one ListBox for the selection and
 * scrolling tests. Gallery runs on an offscreen display and reads the picture back.
 */
#include "framework/gui/GuiFrameTest.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Assets.h"
#include "engine/render/Graphics.h"
#include "framework/gui/Window.h"
#include "framework/gui/controls/GridSplitter.h"
#include "framework/gui/controls/ListBox.h"
#include "framework/gui/controls/OptionBox.h"
#include "framework/gui/controls/ProgressBars.h"
#include "framework/gui/controls/Selectors.h"
#include "framework/gui/controls/Slider.h"
#include "framework/gui/controls/StrokeLable.h"
#include "framework/gui/controls/TextInput.h"
#include "framework/gui/panels/ClippingPanels.h"
#include "support/WholeCharacters.h"

namespace Thalor::Framework::GUI {

namespace {

using Controls = GuiFrameTest;
constexpr Rect Area{100, 100, 200, 40};

TEST_F(Controls, AButtonIsClickedByMouseAndEnterUnlessItsPanelIsDisabled)
{
    auto& button = Place<Button>(Area);
    button.Name = "Play";
    Note(button.Click, "click");
    ClickOn(button);
    // Return raises no second click here: clicking with the mouse is not enough to send the button
    // keys, and Focus has to be called first.
    MoveTo(Nowhere);
    Tap(Key::Return);
    EXPECT_EQ(Noted(), "click");
    button.Focus();
    Tap(Key::Return);
    EXPECT_EQ(Noted(), "click");
    Canvas.SetEnabled(false);
    ClickOn(button);
    EXPECT_EQ(Noted(), "");
}

TEST_F(Controls, ARepeatButtonRepeatsInEveryPassWhileItIsHeldAndOnEveryEnter)
{
    auto& button = Place<RepeatButton>(Area);
    Note(button.Down, "down");
    Note(button.Repeat, "again");
    Note(button.Up, "up");
    PressAt(Area.Center());
    RunFrames();
    Release();
    EXPECT_EQ(Noted(), "down again again again up");

    // Left is refused while nothing is held. The first Enter below presses the button, both Enters
    // repeat it, and then Left is accepted because it ends the hold, which is where the "up" comes
    // from.
    EXPECT_FALSE(button.HandleCommand({.Key = KeyCommand::Left}));
    for (const KeyCommand key : {KeyCommand::Enter, KeyCommand::Enter, KeyCommand::Left})
        EXPECT_TRUE(button.HandleCommand({.Key = key}));
    EXPECT_EQ(Noted(), "down again again up");
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleChecked)
{
    const auto group = std::make_shared<ToggleButtonGroup>();
    auto& a = Place<ToggleButton>(Area);
    auto& b = Place<ToggleButton>({100, 200, 200, 40});
    for (const auto& [toggle, name] : {std::pair(&a, std::string("a")), {&b, "b"}}) {
        Note(toggle->Checked, name + "+");
        Note(toggle->Unchecked, name + "-");
        Note(toggle->Changed, name);
        toggle->SetGroup(group);
        // Joining the same group twice must count once, or the words below would come double.
        toggle->SetGroup(group);
    }
    ClickOn(a);
    ClickOn(b);
    // The newly checked toggle goes first, then the old one is unchecked and reports its change,
    // and the new one's Changed comes last. At that point the group holds one checked toggle
    // again.
    EXPECT_EQ(Noted(), "a+ a b+ a- a b");
    ClickOn(b);
    EXPECT_EQ(Noted(), "b- b+ b b");
    b.SetGroup(nullptr);
    ClickOn(b);
    EXPECT_FALSE(b.IsChecked());
}

TEST_F(Controls, TypingGoesToTheClickedOrFocusedTextControl)
{
    struct Capitals : Text::ITextConverter {
        std::string Convert(std::string_view source) override
        {
            std::string text(source);
            std::ranges::replace(text, 'a', 'A');
            return text;
        }
    };
    const auto type = [&](std::u32string_view text) {
        for (const char32_t character : text)
            Send(InputEvent::Typed(character));
    };
    auto& field = Place<TextField>(Area);
    auto& password = Place<PasswordField>({100, 200, 200, 40});
    auto& area = Place<TextArea>({100, 300, 200, 80});
    field.MaxLength = 3;
    field.Converter = std::make_shared<Capitals>();
    password.Name = "Password";
    Note(field.TextChanged, "text");
    Note(password.PasswordChanged, "password");

    ClickOn(field);
    type(U"aبcd");
    Root.FocusControl("Password");
    RunFrames();
    type(U"x");
    ClickOn(area);
    type(U"1");
    Tap(Key::Return);
    type(U"2");
    // The converter has turned a into A, and d was refused by the limit of 3 without raising
    // TextChanged. The limit counts characters and not bytes, as the Hebrew letter takes two bytes
    // in UTF-8.
    EXPECT_EQ(field.Text(), "Aبc");
    EXPECT_EQ(password.Password(), "x");
    EXPECT_EQ(area.Text(), "1\n2");
    EXPECT_EQ(Noted(), "text text text password");
}

// Each sequence typed a code at a time, as the keyboard or a paste sends it.
TEST_F(Controls, TextAndPasswordFieldsStepOverWhatIsDrawnAsOneCharacter)
{
    const auto type = [&](std::u32string_view typed) {
        for (const char32_t code : typed)
            Send(InputEvent::Typed(code));
    };
    auto& field = Place<TextField>(Area);
    auto& password = Place<PasswordField>({100, 200, 200, 40});
    field.Name = "Field";
    password.Name = "Password";
    const std::array<std::pair<TextInput*, std::function<std::string()>>, 2> controls{
        std::pair(&field, [&] { return field.Text(); }), std::pair(&password, [&] { return password.Password(); })};
    for (const auto& [control, text] : controls) {
        ClickOn(*control);
        for (const auto& [name, codes] : WholeCharacters) {
            SCOPED_TRACE(name);
            const std::string one = Engine::Utf8::Encode(codes);
            // The pass before has left a limit of 5; 0 means no limit.
            control->MaxLength = 0;
            field.SetText("");
            password.SetPassword("");
            RunFrames();
            type(U"a" + std::u32string(codes) + U"b");
            // Two steps left go over b and then over the whole sequence, so x lands right after a.
            // One step right crosses the sequence again and y lands behind it. A caret that
            // stopped between the codes would split them.
            Tap(Key::LeftArrow);
            Tap(Key::LeftArrow);
            type(U"x");
            Tap(Key::RightArrow);
            type(U"y");
            EXPECT_EQ(text(), "ax" + one + "yb");
            // From behind y, two steps left stop in front of the sequence, and one Delete must
            // take it whole. Backspace at the end has to do the same from the other side.
            for (const Key key : {Key::LeftArrow, Key::LeftArrow, Key::Delete, Key::End})
                Tap(key);
            type(codes);
            Tap(Key::Backspace);
            EXPECT_EQ(text(), "axyb");

            // "axyb" is 4 characters, so the sequence fits as the fifth, however many codes it
            // has, and z does not.
            control->MaxLength = 5;
            type(std::u32string(codes) + U"z");
            EXPECT_EQ(text(), "axyb" + one);
        }
    }
}

TEST_F(Controls, ASliderFollowsTheMouseAndTheKeysOfItsAxis)
{
    auto& slider = Place<Slider>(Area);
    slider.Name = "Volume";
    slider.Focus();
    Drag(Area.Center(), Area.Center() + Vector2(45, 0));
    // The mouse ends at x 245. With a thumb that travels from 110 to 290 inside the area, that is
    // (245 - 110) / 180 = 0.75 of the range.
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    Tap(Key::RightArrow);
    Tap(Key::DownArrow);
    // Right adds 1; Down belongs to the other axis and is ignored.
    EXPECT_FLOAT_EQ(slider.Value(), 76);
    Note(slider.ValueChanged, "changed");
    Tap(Key::Home);
    Tap(Key::Home);
    EXPECT_EQ(Noted(), "changed");
    Tap(Key::LeftArrow);
    EXPECT_EQ(slider.Value(), 0);

    // A minimum above the maximum carries the maximum along with it and leaves the value as it
    // was.
    slider.SetMinValue(150);
    EXPECT_EQ(std::tuple(slider.MinValue(), slider.MaxValue(), slider.Value()), std::tuple(150.f, 150.f, 0.f));
}

TEST_F(Controls, ProgressBarsPlaceTheirParts)
{
    auto& plain = Place<ProgressBar>({0, 0, 200, 40});
    plain.FillMargin = Thickness(10);
    auto& round = Place<RoundSidedProgressBar>({0, 0, 200, 20}, Blank(64, 16), Orientation::Horizontal, 10.f);
    RunFrames();
    plain.SetValue(10, 30, 20);
    round.SetValue(0.97f);
    RunFrames();
    // The margin leaves 200 - 2 * 10 = 180 by 20, and 20 is halfway between 10 and 30, so the fill
    // is 90 wide. The round bar is filled to 0.97 * 200 = 194; its end part starts at 200 - 10 =
    // 190 and so gets 4.
    EXPECT_EQ(plain.Controls[1]->RenderArea(), (Rect{10, 10, 90, 20}));
    EXPECT_EQ(round.Controls[2]->RenderArea().X, 190);
    EXPECT_NEAR(round.Controls[2]->ActualWidth(), 4, 0.01f);

    const auto shownAt = [&](float value) {
        round.SetValue(value);
        return std::array{round.Controls[0]->IsVisible(), round.Controls[1]->IsVisible(),
                          round.Controls[2]->IsVisible()};
    };
    EXPECT_EQ(shownAt(0), (std::array{false, false, false}));
    // 0.9 fills 180, short of the end part at 190. With 0.03 the fill is 6, less than the first
    // part's 10, so neither the middle nor the end shows, however wide the texture is.
    EXPECT_EQ(shownAt(0.9f), (std::array{true, true, false}));
    round.SetTexture(Blank(1000, 16));
    EXPECT_EQ(shownAt(0.03f), (std::array{true, false, false}));
    EXPECT_THROW(round.SetRoundSize(0.5f), std::invalid_argument);
    EXPECT_NO_THROW(RoundSidedProgressBar(Blank(64, 16), Orientation::Horizontal, 0.5f));
    EXPECT_THROW(RoundSidedProgressBar(nullptr, Orientation::Horizontal, 10), std::invalid_argument);
}

TEST_F(Controls, AnOptionBoxStepsByButtonsAndKeysAndMayLoop)
{
    auto& box = Place<OptionBox>(Area, Orientation::Horizontal, std::vector<std::string>{"Low", "Mid", "High"});
    box.SelectionChanged.Add([&] { Diary += box.OptionLabel->Text(); });
    ClickOn(*box.DownButton);
    ClickOn(*box.UpButton);
    box.Focus();
    Tap(Key::RightArrow);
    Tap(Key::RightArrow);
    box.Loop = true;
    ClickOn(*box.UpButton);
    Tap(Key::LeftArrow);
    // Down at "Low" and the second Right at "High" do nothing, as the box does not loop yet. With
    // Loop set, Up goes from "High" to "Low" and Left goes back. The label already shows the new
    // option when the event comes.
    EXPECT_EQ(Noted(), "MidHighLowHigh");
    EXPECT_TRUE(box.FocusedBackground->IsVisible());
    // An option is found by identity: a copy with the same content is not one of the box's own.
    EXPECT_THROW(box.SetSelectedOption(std::make_shared<GuiContent>(*box.Options()[0])), std::invalid_argument);
    EXPECT_THROW(OptionBox(Orientation::Vertical, std::vector<std::string>{"One"}), std::invalid_argument);
}

TEST_F(Controls, AVerticalOptionBoxStepsUpFromItsTopButtonAndStillByLeftAndRight)
{
    auto& box = Place<OptionBox>({100, 100, 32, 100}, Orientation::Vertical, std::vector<std::string>{"A", "B", "C"});
    box.SelectionChanged.Add([&] { Diary += box.OptionLabel->Text(); });
    box.SetSelectedIndex(-5);
    RunFrames();
    ClickAt({116, 110});
    ClickAt({116, 110});
    ClickAt({116, 190});
    box.Focus();
    Tap(Key::UpArrow);
    Tap(Key::DownArrow);
    Tap(Key::LeftArrow);
    Tap(Key::RightArrow);
    // Index -5 was held to 0, where the box already stood, so it left no word. The top button
    // gives B and C, the lower one B. Up and Down are ignored, and Left and Right give A and B.
    EXPECT_EQ(Noted(), "BCBAB");

    box.SetButtonPercent(70);
    RunFrames();
    // Two buttons of 50 percent take up the whole height of 100, so 50 is the most that is kept
    // and the label is left with nothing.
    EXPECT_FLOAT_EQ(box.ButtonPercent(), 50);
    EXPECT_FLOAT_EQ(box.OptionLabel->RenderArea().Height, 0);
    EXPECT_NEAR(box.UpButton->RenderArea().Height, 50, 1);
}

TEST_F(Controls, AGridAndAToolbarSelectTheClickedItem)
{
    auto& grid = Place<SelectionGrid>({0, 0, 200, 100});
    auto& toolbar = Place<Toolbar>({0, 200, 300, 40});
    for (const std::string name : {"a", "b", "c"}) {
        const auto item = std::make_shared<SelectionGridItem>(name);
        Note(item->Selected, name + "+");
        Note(item->Unselected, name + "-");
        grid.Items.Add(item);
        EXPECT_THROW(grid.Items.Add(item), std::logic_error);
        toolbar.Items.Add(std::make_shared<ToolbarButton>(name));
    }
    Note(grid.SelectedChanged, "changed");
    ClickAt({150, 25});
    ClickAt({50, 75});
    // Three items make a grid of two columns, 100 by 50 a cell, so the clicks hit b and then c.
    // The old item is unselected before the change is reported, and the new one is selected after
    // it.
    EXPECT_EQ(Noted(), "changed b+ b- changed c+");

    ClickAt({150, 220});
    const SelectorItem& chosen = *toolbar.SelectedOption();
    EXPECT_EQ(chosen.Content.Text, "b");
    toolbar.Items.Remove(*toolbar.Items.Find(0));
    // Without a, b moves down to index 0, but the toolbar keeps the number 1 and not the item.
    EXPECT_EQ(chosen.Index(), 0);
    EXPECT_EQ(toolbar.SelectedIndex(), 1);
}

TEST_F(Controls, AScrollViewAndAGroupLetOnlyWhatShowsBeClicked)
{
    auto& view = Place<ScrollView>({100, 100, 200, 100});
    view.HandleScrollWheel = true;
    auto& far = PlaceIn<Box>(view, {0, 150, 100, 30});
    far.WantsMouseEvents = far.IsInScrollView = true;
    Note(far.MouseDown, "far");
    // The box lies at 150 to 180 in the content and this click at 85 in the view, so it can hit
    // once 65 or more is scrolled away. The content is 180 high in a view of 100, so 80 is
    // possible. The width of 184 is 200 less 16 for the bar.
    ClickAt({150, 185});
    EXPECT_EQ(view.ViewRect().Size(), Vector2(184, 180));
    Send(InputEvent::Scroll(-5));
    ClickAt({150, 185});
    EXPECT_EQ(Noted(), "far");
    Drag({292, 190}, {292, 100});
    EXPECT_EQ(view.ScrollPosition, Vector2(0));

    Note(PlaceIn<Button>(Place<Group>({400, 100, 100, 100}), {50, 0, 100, 40}).Click, "grouped");
    // The button runs from x 450 to 550 but the group ends at 500, so 520 is on the button and yet
    // cut off.
    ClickAt({520, 120});
    ClickAt({470, 120});
    EXPECT_EQ(Noted(), "grouped");
}

/// Ten items 20 high, of which five show.
class List : public GuiFrameTest {
protected:
    List()
    {
        for (int index = 0; index < 10; ++index)
            PlaceIn<Label>(Items, {0, 0, 100, 20}).Name = std::to_string(index);
        Note(Items.SelectionChanged, "changed");
    }

    // The middle of an item as it stands on the screen now. It has to be asked for again after
    // scrolling, and the result may lie outside the list.
    Vector2 At(int index) const { return {50, 10 + 20 * float(index) - Items.ScrollPosition.y}; }
    // Names in the order in which the list holds them, so the tests see the order of picking too.
    // SelectedItems throws in single mode, so this is for the other modes.
    std::string Selection() const
    {
        std::string names;
        for (const Ref<BaseControl>& item : Items.SelectedItems())
            names += item->Name;
        return names;
    }

    // The base class is built before this member and the constructor's body runs after it, so the
    // list can be placed here and filled there.
    ListBox& Items = Place<GridPanel>({0, 0, 200, 100}).Controls.Add<ListBox>();
};

TEST_F(List, SingleModeSelectsOnAReleaseThatDidNotDrag)
{
    Note(Items.SelectedClick, "click");
    Note(Items.SelectedDoubleClick, "double");
    Drag(At(3), At(3) - Vector2(0, 8));
    EXPECT_GT(Items.ScrollPosition.y, 0);
    PressAt(At(2));
    EXPECT_EQ(Items.SelectedIndex(), -1);
    Release();
    EXPECT_EQ(Items.SelectedIndex(), 2);
    EXPECT_TRUE(Items.IsFocused());

    // The pause keeps the earlier press from counting towards a double click. Of three quick
    // presses the second is the double and the third is a plain click again.
    RunSeconds(0.5);
    for (int press = 0; press < 3; ++press)
        ClickAt(At(2));
    ClickAt(At(8));
    // Picking the item gave "changed" without a click, as clicks are reported for an item that was
    // already selected. Item 8 lies below the part that shows, so pressing there leaves no word.
    EXPECT_EQ(Noted(), "changed click double click");
    EXPECT_THROW(Items.SelectedItems(), std::logic_error);
}

TEST_F(List, KeysMoveTheSelectionAndBringItIntoView)
{
    Items.Focus();
    for (const auto& [key, index, scroll] : {std::tuple(Key::UpArrow, 0, 0.f),
                                             {Key::DownArrow, 1, 0},
                                             {Key::End, 9, 100},
                                             {Key::DownArrow, 9, 100},
                                             {Key::Home, 0, 0}}) {
        // With nothing selected, Up starts at the first item. The end is at 10 * 20 - 100 = 100,
        // and Down on the last item changes nothing, so five keys give four changes.
        Tap(key);
        EXPECT_EQ(Items.SelectedIndex(), index);
        EXPECT_EQ(Items.ScrollPosition.y, scroll);
    }
    EXPECT_EQ(Noted(), "changed changed changed changed");

    Items.Items().Remove(*Items.SelectedItem());
    RunFrames();
    EXPECT_EQ(Items.SelectedIndex(), -1);
    EXPECT_EQ(Noted(), "changed");
}

TEST_F(List, WrittenSelectionsStayWithinTheItems)
{
    Label stranger;
    Items.SetSelectedIndex(99);
    EXPECT_EQ(Items.SelectedIndex(), 9);
    Items.SetSelectedItem(&stranger);
    Items.SetSelectedIndex(9);
    EXPECT_EQ(Items.SelectedIndex(), 9);
    Items.SetSelectedItem(nullptr);
    Items.SetSelectedIndex(-5);
    EXPECT_EQ(Items.SelectedIndex(), -1);
    // One change comes from 99, held to 9, and one from clearing the selection. A control that is
    // not in the list and an index already selected leave no word.
    EXPECT_EQ(Noted(), "changed changed");

    Items.SelectionMode = SelectionMode::Multiple;
    Items.SetSelectedIndex(3);
    EXPECT_TRUE(Items.SelectedItems().empty());
    EXPECT_EQ(Items.SelectedItem(), nullptr);
}

TEST_F(List, ItsThumbCanBeDraggedToTheEnd)
{
    Drag({192, 20}, {192, 90});
    EXPECT_EQ(Items.ScrollPosition.y, 100);
}

TEST_F(List, MultipleModeTogglesAndShiftKeysExtend)
{
    Items.SelectionMode = SelectionMode::Multiple;
    for (const int index : {3, 1, 4, 3})
        ClickAt(At(index));
    // The second click on 3 takes it out again, and the rest stay in the order of picking.
    EXPECT_EQ(Selection(), "14");
    Holding(Key::LeftShift, [&] {
        Tap(Key::DownArrow);
        Tap(Key::UpArrow);
        Tap(Key::End);
    });
    // With shift held, Down adds 5, the item past 4, and Up adds 0, the item before 1. End adds
    // nothing.
    EXPECT_EQ(Selection(), "1450");
}

TEST_F(List, ExtendedModeFollowsShiftAndControl)
{
    Items.SelectionMode = SelectionMode::Extended;
    Holding(Key::LeftShift, [&] { ClickAt(At(2)); });
    EXPECT_EQ(Selection(), "");
    ClickAt(At(0));
    Holding(Key::LeftControl, [&] { ClickAt(At(4)); });
    Holding(Key::LeftShift, [&] { ClickAt(At(2)); });
    // Control added 4 to 0. Shift then takes the range between 4, the last one picked, and 2, and
    // drops 0, which lies outside it. Shift with nothing selected had no range to take.
    EXPECT_EQ(Selection(), "234");
    ClickAt(At(3));
    ClickAt(At(3));
    EXPECT_EQ(Noted(), "changed changed changed changed");
    Holding(Key::LeftShift, [&] { Tap(Key::Home); });
    // The range is built by walking from 3 up to the first item, so the order is reversed.
    EXPECT_EQ(Selection(), "3210");
}

/// Shows the padding as the panel keeps it.
template <class ScrollingPanel>
struct Kept : ScrollingPanel {
    using Panel::StoredPadding;
};

TEST(ScrollingPadding, KeepsRoomForTheBarButReadsBackWhatWasGiven)
{
    Kept<ListBox> list;
    Kept<ScrollView> view;
    EXPECT_EQ(list.Padding(), Thickness::Empty);
    EXPECT_EQ(list.StoredPadding(), Thickness(0, 0, 16, 0));
    EXPECT_EQ(view.Padding(), Thickness::Empty);
    EXPECT_EQ(view.StoredPadding(), Thickness(0, 0, 16, 0));

    list.SetPadding(Thickness(4));
    view.SetPadding(Thickness(4));
    // The bar's 16 is added to the 4 on the right, and moves to the bottom when the list turns
    // horizontal. With a bar of 10 that side becomes 14, while Padding still gives back the 4.
    EXPECT_EQ(list.StoredPadding(), Thickness(4, 4, 20, 4));
    list.SetOrientation(Orientation::Horizontal);
    EXPECT_EQ(list.StoredPadding(), Thickness(4, 4, 4, 20));
    list.SetScrollbarThickness(10);
    view.SetScrollbarThickness(10);
    EXPECT_EQ(list.StoredPadding(), Thickness(4, 4, 4, 14));
    EXPECT_EQ(view.StoredPadding(), Thickness(4, 4, 14, 4));
    EXPECT_EQ(list.Padding(), Thickness(4));
    EXPECT_EQ(view.Padding(), Thickness(4));
}

TEST_F(List, ItemsAreLaidOutInTheGivenPadding)
{
    Items.SetPadding(Thickness(4));
    RunFrames();
    EXPECT_EQ(Items.Items()[0]->RenderArea(), (Rect{4, 4, 192, 20}));
    EXPECT_EQ(Items.ScrollViewRect().Width, 180);
}

/// Every control in the default skin, in four columns.
class Gallery : public GuiFrameTest {
protected:
    Gallery() : GuiFrameTest(Display::Offscreen) {}

    template <class T, class... Args>
    T& Next(int column, float height, Args&&... args)
    {
        // exchange yields the old top and stores the next one in a single step. In a fresh column
        // a control 50 high goes to y 24, and the next to 50 + 14 + 24 = 88. A column outside 0 to
        // 3 makes at() throw.
        float& top = m_Tops.at(size_t(column));
        const Rect place{30 + 310 * float(column), std::exchange(top, top + height + 14) + 24, 290, height};
        return Place<T>(place, std::forward<Args>(args)...);
    }

    void AddButtonsAndText()
    {
        Next<Box>(0, 50).Content.Text = "Box";
        Next<Label>(0, 24, "Label");
        auto& stroked = Next<StrokeLable>(0, 36, "Stroke label");
        stroked.Style = std::make_shared<GuiStyle>(GuiStyle{.FontSize = 28});
        stroked.StrokeColor = Color::Red;
        Next<Button>(0, 40, "Button").Content.Image = Emblem;
        Next<Button>(0, 40, "Disabled").SetEnabled(false);
        Next<RepeatButton>(0, 40, "Repeat");
        Next<ToggleButton>(0, 26, "Checked").SetChecked(true);
        Next<ToggleButton>(0, 26, "Unchecked");
        Next<TextField>(0, 34).SetText("Text field");
        Next<PasswordField>(0, 34).SetPassword("secret");
        Next<TextArea>(0, 80).SetText("A text area wraps its words when they reach the edge.\nAnd has lines.");
    }

    void AddChoosers()
    {
        const std::vector<std::string> names{"North", "East", "South", "West", "Up", "Down"};
        auto& options = Next<OptionBox>(1, 36, Orientation::Horizontal, names);
        options.DownButton->Content.Text = "<";
        options.UpButton->Content.Text = ">";
        auto& toolbar = Next<Toolbar>(1, 36);
        auto& grid = Next<SelectionGrid>(1, 110);
        auto& list = Next<GridPanel>(1, 150).Controls.Add<ListBox>();
        for (const std::string& name : names) {
            if (toolbar.Items.Count() < 3)
                toolbar.Items.Add(std::make_shared<ToolbarButton>(name));
            grid.Items.Add(std::make_shared<SelectionGridItem>(name));
            PlaceIn<Label>(list, {0, 0, 100, 32}, name).SetMargin({10, 0});
        }
        // Selections are written after the items are in, since the list holds a written index to
        // the items that it has.
        toolbar.SetSelectedIndex(1);
        grid.SetSelectedIndex(2);
        list.SetBackgroundVisible(true);
        list.SetSelectedIndex(1);
        Next<Slider>(1, 24);
        Next<Slider>(1, 120).Orientation = Orientation::Vertical;
    }

    void AddPictures()
    {
        auto& turned = Next<Image>(2, 110);
        turned.Texture = Emblem;
        turned.Rotation = 90;
        auto& part = Next<ImageWithTexCoords>(2, 90);
        part.Texture = Emblem;
        part.TextureCoordinate = {0.1f, 0.5f, 0.8f, 0.25f};
        Next<WrapImage>(2, 100).Texture = Texture::SoftDisc();

        auto& bar = Next<ProgressBar>(2, 26);
        bar.FillImage() = Texture::SoftDisc();
        bar.FillTintColor() = Color::Yellow;
        bar.FillMargin = Thickness(3);
        bar.SetValue(0.6f);
        // Half shows the bar without its end part, which starts 15 from the right edge; 1 shows it
        // with both ends.
        for (const float value : {0.5f, 1.0f})
            Next<RoundSidedProgressBar>(2, 32, Disc(), Orientation::Horizontal, 15.f).SetValue(value);
        auto& upright = Next<RoundSidedProgressBar>(2, 140, Disc(), Orientation::Vertical, 15.f);
        upright.SetWidth(32);
        upright.SetValue(0.6f);
    }

    void AddPanels()
    {
        PlaceIn<Image>(Next<ScrollView>(3, 150), {0, 0, 320, 320}).Texture = Emblem;
        auto& group = Next<Group>(3, 110);
        group.Content.Text = "Group";
        group.Style = std::make_shared<GuiStyle>(Gui::Skin().Box);
        PlaceIn<Button>(group, {150, 50, 200, 40}, "Clipped");

        auto& split = Next<GridPanel>(3, 90);
        // The fixed 10 comes off the 290 first, and the other 280 is shared one to two: about 93
        // and 187.
        for (const GridLength width : {GridLength(1, GridUnitType::Star), {10}, {2, GridUnitType::Star}})
            split.ColumnDefinitions.Add(width.Value(), width.UnitType());
        split.Controls.Add<Button>("Left");
        split.Controls.Add<GridSplitter>().SetColumn(1);
        split.Controls.Add<Button>("Right").SetColumn(2);
    }

    static std::shared_ptr<Texture> Disc()
    {
        Bitmap pixels(32, 32);
        // Alpha is 1 up to 15 from the centre and 0 from 16 on, so the rim is softened over one
        // pixel and the corners are clear.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels.SetPixel(x, y, Color::Green.WithAlpha(Math::Clamp01(16 - std::hypot(x - 15.5f, y - 15.5f))));
        return std::make_shared<Texture>(std::move(pixels));
    }

    std::shared_ptr<Texture> Emblem = Assets::Load<Texture>("textures/ui/emblem.png");

private:
    std::array<float, 4> m_Tops{};
};

TEST_F(Gallery, AStrokeLableIsOutlinedOnEverySideInTheStrokeColour)
{
    constexpr Rect Area{100, 100, 300, 80};
    auto& label = Place<StrokeLable>(Area, "I");
    label.Style = std::make_shared<GuiStyle>(Gui::Skin().Label);
    label.Style->FontSize = 48;
    label.Style->Normal.TextColor = Color::White;
    label.StrokeColor = Color::Red;
    label.StrokeThickness = Thickness(3);

    // The outermost well inked pixel on each side.
    const auto edges = [&] {
        const Bitmap screen = Snapshot(2);
        std::array<Color, 4> found{};
        // Left, top, right and bottom, in that order. Each side starts at the opposite edge of the
        // area, so the first inked pixel beats all four. Odd sides compare y, even ones x.
        std::array<float, 4> best{Area.XMax(), Area.YMax(), Area.X, Area.Y};
        for (int y = int(Area.Y); y < int(Area.YMax()); ++y) {
            for (int x = int(Area.X); x < int(Area.XMax()); ++x) {
                // Controls count y from the top and the bitmap from the bottom, so the row is
                // turned over.
                const Color pixel = screen.Pixel(x, screen.Height() - 1 - y);
                if (std::max({pixel.R, pixel.G, pixel.B}) < 0.5f)
                    continue;
                // The four answers are taken before anything is updated, as one pixel can be the
                // outermost on several sides.
                const std::array<bool, 4> beyond{float(x) < best[0], float(y) < best[1], float(x) > best[2],
                                                 float(y) > best[3]};
                for (size_t side = 0; side < 4; ++side)
                    if (beyond[side]) {
                        best[side] = float(side % 2 ? y : x);
                        found[side] = pixel;
                    }
            }
        }
        return found;
    };
    const auto isRed = [](const Color& pixel) { return pixel.R > 0.5f && pixel.G < 0.3f && pixel.B < 0.3f; };
    for (const Color& edge : edges())
        EXPECT_TRUE(isRed(edge));
    label.Style = nullptr;
    for (const Color& edge : edges())
        EXPECT_TRUE(isRed(edge)) << "the outline keeps the style that it last had";
}

TEST_F(Gallery, AWrapImageTilesAtTheTexturesSizeAndCutsTheLastTilesAtTheEdges)
{
    // Every texel of the ramp is another colour, so a tile shows which part of the texture it took.
    Bitmap ramp(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ramp.SetPixel(x, y, Color(float(x) / 31, float(y) / 31, 0.5f));
    constexpr Rect Tiled{100, 100, 100, 50};
    Place<WrapImage>(Tiled).Texture = std::make_shared<Texture>(std::move(ramp));

    const Bitmap screen = Snapshot(2);
    const auto at = [&](float x, float y) {
        const Color pixel = screen.Pixel(int(Tiled.X + x), screen.Height() - 1 - int(Tiled.Y + y));
        return Vector3(pixel.R, pixel.G, pixel.B);
    };
    // Neighbouring texels differ by 1 / 31, about 0.032, so a tile shifted by a single texel is
    // already too far off for this tolerance.
    const auto isNear = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 0.03f; };
    // At 32 a tile, the width of 100 holds three whole tiles and 4 pixels of a fourth, from 96.
    // The height of 50 holds one and 18 rows of a second, so 17.5 is in its last row.
    for (const float y : {0.5f, 9.5f, 17.5f}) {
        EXPECT_TRUE(isNear(at(10.5f, 32 + y), at(10.5f, y))) << "the cut row shows the texture's top, at " << y;
        EXPECT_TRUE(isNear(at(96.5f, y), at(0.5f, y))) << "the cut column shows the texture's left, at " << y;
        EXPECT_TRUE(isNear(at(99.5f, y), at(3.5f, y)));
    }
    // These compare with the texels that would stand there if the tiling went on: 110.5 - 96 =
    // 14.5 across and 60.5 - 32 = 28.5 down.
    EXPECT_FALSE(isNear(at(110.5f, 10.5f), at(14.5f, 10.5f))) << "nothing is drawn beyond the right edge";
    EXPECT_FALSE(isNear(at(10.5f, 60.5f), at(10.5f, 28.5f))) << "nothing is drawn below the bottom edge";
}

TEST_F(Gallery, EveryControlDraws)
{
    AddButtonsAndText();
    AddChoosers();
    AddPictures();
    AddPanels();
    Window window("Window");
    window.SetPosition({960, 430, 290, 140});
    window.Controls().Add<Button>("In a window").SetMargin(Thickness(30));
    Spawn<GuiHost>().Run(window);
    RunFrames(2);

    const Bitmap screen = Graphics::ReadScreen();
    screen.SavePng(PicturePath("gui_toolkit"));
    // The corner is free of controls, as the first column starts at x 30.
    const Color backdrop = screen.Pixel(0, 0);
    for (const BaseControl& control : Canvas.Controls) {
        const Rect& area = control.RenderArea();
        bool hasInk = false;
        // A single row through the middle of the control is looked at, so it must have something
        // drawn at that height that differs from the backdrop.
        for (float x = area.X; x < area.XMax(); ++x)
            hasInk |= screen.Pixel(int(x), screen.Height() - int(area.Center().y)) != backdrop;
        EXPECT_TRUE(hasInk) << Log::TypeName(typeid(control));
    }
}

}  // namespace

}  // namespace Thalor::Framework::GUI
