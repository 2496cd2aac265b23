/*
 * Checks where panels put their children and how controls react to mouse, keys and focus, by
 * running real frames and comparing render areas, track sizes or the words in the diary. Both
 * suite names are aliases of one fixture, so each test starts with a fresh frame and canvas. The
 * usual course is to place controls, run frames or send input, then compare. Tests that loop over
 * cases either add another panel to the same canvas or clear it first, which ends the use of
 * references to the earlier controls.
 */
#include "framework/gui/GuiFrameTest.h"

#include "framework/gui/Window.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/GridSplitter.h"

namespace Thalor::Framework::GUI {

namespace {

using enum GridUnitType;
using Layout = GuiFrameTest;

// The cell spans x 100 to 200. Left starts at 100 + 5, Right at 200 - 7 - 40 = 153, and Stretch is
// 100 - 5 - 7 = 88 wide. Center uses the whole cell, not the part inside the margins: 100 + (100 -
// 40) / 2 = 130. The height is 50 - 1 - 2 = 47 although the box asks for 80.
TEST_F(Layout, ACellPlacesItsChildByAlignmentAndMargin)
{
    auto& box = PlaceIn<Box>(Place<GridPanel>({100, 0, 100, 50}), {0, 0, 40, 80});
    box.SetMargin({5, 1, 7, 2});
    using enum HorizontalAlignment;
    for (const auto& [alignment, x, width] :
         {std::tuple(Left, 105.f, 40.f), {Center, 130, 40}, {Right, 153, 40}, {Stretch, 105, 88}}) {
        box.SetHorizontalAlignment(alignment);
        RunFrames();
        EXPECT_EQ(box.RenderArea(), (Rect{x, 1, width, 47}));
    }
}

// Each grid is 200 high and holds one child of height 50, placed in the given row and span.
TEST_F(Layout, GridRowsAreSizedByTheirKinds)
{
    struct Case {
        std::vector<GridLength> Rows;
        int ChildRow, ChildSpan;
        std::vector<float> Heights;
    };
    const GridLength automatic = GridLength::Auto();
    // In order: the star row gets what is left, 200 - 50 - 40 = 110; a child spanning both rows
    // asks the automatic one only for the missing 50 - 20 = 30; a child in row 5 of two adds
    // nothing; fixed rows are served first, so 80 is cut to the remaining 50 and the later rows
    // get 0; weights 1 and 3 share 200 as 50 and 150; two half weights get 50 each and leave 100
    // unused.
    for (const Case& test : std::vector<Case>{{{automatic, {1, Star}, 40}, 0, 1, {50, 110, 40}},
                                              {{20, automatic}, 0, 2, {20, 30}},
                                              {{20, automatic}, 5, 1, {20, 0}},
                                              {{150, 80, automatic, {1, Star}}, 2, 1, {150, 50, 0, 0}},
                                              {{{1, Star}, {3, Star}}, 0, 1, {50, 150}},
                                              {{{0.5f, Star}, {0.5f, Star}}, 0, 1, {50, 50}}}) {
        auto& grid = Place<GridPanel>({0, 0, 100, 200});
        for (const GridLength& row : test.Rows)
            grid.RowDefinitions.Add(row.Value(), row.UnitType());
        PlaceIn<Box>(grid, {0, 0, 10, 50}).SetCell(Orientation::Vertical, test.ChildRow, test.ChildSpan);
        RunFrames();
        std::vector<float> heights;
        for (const auto& row : grid.RowDefinitions)
            heights.push_back(row->RenderLength());
        EXPECT_EQ(heights, test.Heights);
    }
    EXPECT_THROW(GridLength(std::nanf("")), std::invalid_argument);
}

// The content is 30 high. A maximum of 20 cuts the row to 20, but a maximum of 5 lies below the
// minimum of 10 and is ignored, so the row returns to 30 and not to 10.
TEST_F(Layout, AMaximumBindsOnlyAboveTheMinimum)
{
    auto& grid = Place<GridPanel>({0, 0, 100, 200});
    RowDefinition& row = grid.RowDefinitions.Add(0, Auto);
    PlaceIn<Box>(grid, {0, 0, 10, 30});
    row.SetMinHeight(10);
    for (const auto& [max, height] : {std::pair(20.f, 20.f), {5, 30}}) {
        row.SetMaxHeight(max);
        RunFrames();
        EXPECT_EQ(row.RenderHeight(), height);
    }
}

TEST_F(Layout, DockStackWrapAndUniformPanelsArrangeTheirChildren)
{
    // Adds three boxes of 40 by 30, configures each by its index, and returns their areas in child
    // order once frames have run.
    const auto arranged = [&](Panel& panel, const std::function<void(Box&, int)>& configure) {
        for (int index = 0; index < 3; ++index)
            configure(PlaceIn<Box>(panel, {0, 0, 40, 30}), index);
        RunFrames();
        std::vector<Rect> areas;
        for (const BaseControl& child : panel.Controls)
            areas.push_back(child.RenderArea());
        return areas;
    };
    constexpr Rect Area{0, 0, 100, 50};
    using Areas = std::vector<Rect>;

    // The first box takes the right edge at full height, the second the top of the remaining 60.
    // The last one fills what is left, 50 - 30 = 20 high, whatever its own height.
    EXPECT_EQ(arranged(Place<DockPanel>(Area), [](Box& box, int i) { box.SetDock(i ? Dock::Top : Dock::Right); }),
              (Areas{{60, 0, 40, 50}, {0, 0, 60, 30}, {0, 30, 60, 20}}));
    // The stack does not clip its children's areas: the third box starts at 60 in a panel 50 high.
    EXPECT_EQ(arranged(Place<StackPanel>(Area),
                       [](Box& box, int) {
                           box.SetMargin({5, 0});
                       }),
              (Areas{{5, 0, 90, 30}, {5, 30, 90, 30}, {5, 60, 90, 30}}));
    // A third box in the first line would end at 120, past the width of 100, so it starts a new
    // line at y 30.
    EXPECT_EQ(arranged(Place<WrapPanel>(Area), [](Box&, int) {}),
              (Areas{{0, 0, 40, 30}, {40, 0, 40, 30}, {0, 30, 40, 30}}));

    auto& row = Place<StackPanel>(Area);
    row.SetOrientation(Orientation::Horizontal);
    // Alignments 0, 1 and 2 put the boxes at the top, centre and bottom: y 0, 50 / 2 = 25 and 50 -
    // 30 = 20. The second box has visibility 2 and takes no room, so the third starts at the same
    // x of 40.
    EXPECT_EQ(arranged(row,
                       [](Box& box, int i) {
                           box.SetVerticalAlignment(VerticalAlignment(i));
                           box.SetVisibility(Visibility(i == 1 ? 2 : 1));
                       }),
              (Areas{{0, 0, 40, 30}, {40, 25, 0, 0}, {40, 20, 40, 30}}));

    auto& uniform = Place<UniformGrid>(Area);
    uniform.Columns = 4;
    uniform.Rows = 2;
    // Cells are 25 by 25. The columns asked for are -6, 1 and 8, which are held within 0 to 3; the
    // row spans are 0, 1 and 4, held within 1 to 2.
    EXPECT_EQ(arranged(uniform,
                       [](Box& box, int i) {
                           box.SetColumn(i * 7 - 6);
                           box.SetRowSpan(i * i);
                       }),
              (Areas{{0, 0, 25, 25}, {25, 0, 25, 25}, {75, 0, 25, 50}}));
}

TEST_F(Layout, ANestedPanelIsLaidOutWhenItAloneIsInvalid)
{
    auto& inner = Place<CanvasPanel>({10, 10, 100, 100});
    auto& box = PlaceIn<Box>(inner, {0, 0, 20, 20});
    // Settles the first layout, so that afterwards only the inner panel has changed. Its padding
    // must then move the box from 10 to 14 without any change to the outer canvas.
    RunFrames(2);
    inner.AutoWidth = true;
    inner.SetPadding(Thickness(4));
    RunFrames(2);
    EXPECT_EQ(box.RenderArea(), (Rect{14, 14, 20, 20}));
    EXPECT_EQ(inner.ActualWidth(), 24);
}

using Tree = GuiFrameTest;

TEST_F(Tree, TheTopmostControlHearsTheMouseFirstAndMayKeepIt)
{
    auto& below = Place<Box>({0, 0, 100, 100});
    auto& above = Place<Box>({0, 0, 50, 50});
    below.WantsMouseEvents = above.WantsMouseEvents = true;
    // Parks the pointer away from both boxes before the handlers are added, so that the first
    // click is what enters the upper box.
    MoveTo(Nowhere);
    Note(below.MouseDown, "below");
    Note(above.MouseEnter, "enter");
    Note(above.MouseMove, "move");
    Note(above.MouseDown, "above");
    Note(above.MouseLeave, "leave");
    // Keeps the press from the box below, which therefore hears only the click at 80, outside the
    // upper box.
    above.MouseDown.Add([](BaseControl&, MouseClickEventArgs& args) { args.Handled = true; });

    ClickAt({10, 10});
    ClickAt({80, 80});
    EXPECT_EQ(Noted(), "enter move above leave below");
    // A hidden control lets the press through to the one below, and a disabled canvas silences its
    // children: of these two clicks only the first is noted.
    above.SetVisible(false);
    ClickAt({10, 10});
    Canvas.SetEnabled(false);
    ClickAt({10, 10});
    EXPECT_EQ(Noted(), "below");
}

TEST_F(Tree, AHandlerMayRemoveItsOwnControlOrAll)
{
    auto& button = Place<Button>({0, 0, 50, 50});
    // The control leaves the canvas while its own event is still being raised, so the reference
    // must not be used after the tap. Focus has to be dropped along with it.
    button.Click.Add([&](BaseControl& sender) { Canvas.Controls.Remove(sender); });
    button.Focus();
    Tap(Key::Return);
    EXPECT_EQ(Root.FocusedControl(), nullptr);

    for (int count = 0; count < 3; ++count) {
        auto& box = Place<Box>({0, 0, 50, 50});
        box.WantsMouseEvents = true;
        Note(box.MouseDown, "down");
        // The topmost of three stacked boxes removes them all during the press, and the other two
        // must not hear it any more: one word, not three.
        box.MouseDown.Add([&] { Canvas.Controls.Clear(); });
    }
    ClickAt({10, 10});
    EXPECT_EQ(Noted(), "down");
}

// Bringing "a" to the front moves it to the end, giving b, c, a. A walk by plain index would meet
// b again after each insertion at 0; this one must go on to the next child and skip the new boxes.
TEST_F(Tree, AWalkKeepsItsPlaceWhenAChildIsInsertedBeforeIt)
{
    for (const char* name : {"a", "b", "c"})
        Canvas.Controls.Add<Box>().Name = name;
    Canvas.FindControlByName("a")->BringToFront();
    std::string walked;
    for (const BaseControl& child : Canvas.Controls) {
        walked += child.Name;
        Canvas.Controls.Insert(0, std::make_shared<Box>());
    }
    EXPECT_EQ(walked, "bca");
}

TEST_F(Tree, TabAndTheArrowsWalkTheEnabledControlsInOrderAndWrap)
{
    auto& nested = Place<StackPanel>({0, 0, 100, 100});
    for (const int index : {3, 1, 4, 2}) {
        // Odd indices go into the nested panel and even ones into the canvas, so the expected
        // order 1, 2, 3 crosses panels and depends on TabIndex rather than on where or when a
        // button was added. Button 4 is disabled and is passed over.
        auto& button = (index % 2 ? nested.Controls : Canvas.Controls).Add<Button>();
        button.TabIndex = index;
        button.Name = std::to_string(index);
        button.SetEnabled(index != 4);
        Note(button.GotFocus, button.Name);
    }
    MoveTo(Nowhere);
    // Tab, Down and Right step forward, Up and Left step back. The fourth key wraps from 3 to 1,
    // and the fifth wraps back from 1 to 3.
    for (const Key key : {Key::Tab, Key::DownArrow, Key::RightArrow, Key::Tab, Key::UpArrow, Key::LeftArrow})
        Tap(key);
    EXPECT_EQ(Noted(), "1 2 3 1 3 2");
}

TEST_F(Tree, TheFrameHearsTheKeysThatItsFocusedControlLeaves)
{
    auto& button = Place<Button>({0, 0, 50, 50});
    button.WantsKeyEvents = true;
    // Only A is kept by the button, so the frame hears B alone. The typed character that follows
    // must not count as another key press.
    button.KeyDown.Add([](BaseControl&, KeyEventArgs& args) { args.Handled = args.Key == Key::A; });
    Note(Root.KeyDown, "frame");
    button.Focus();
    Tap(Key::A);
    Tap(Key::B);
    Send(InputEvent::Typed('b'));
    EXPECT_EQ(Noted(), "frame");
    EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid name for Focusable control"), 1);
}

TEST_F(Tree, AnArrowOutranksEscapeAndAltAloneIsNoCommand)
{
    std::string read;
    // Replaces the host's step with one that records a number for each frame, and "!" if the input
    // counts as a command.
    Host.Step = [&] {
        UICommand command;
        const bool isCommand = command.GetDefaultInput();
        read += fmt::format("{}{} ", int(command.Key), isCommand ? "!" : "");
    };
    // All keys go down before the frame runs, so it sees them together. The result holds two
    // entries, one for the press and one for the release.
    const auto frameWith = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys)
            Input::Inject(InputEvent::Press(key));
        RunFrames();
        for (const Key key : keys)
            Input::Inject(InputEvent::Release(key));
        RunFrames();
        return std::exchange(read, {});
    };
    EXPECT_EQ(frameWith({Key::Escape, Key::UpArrow}), fmt::format("{}! 0 ", int(KeyCommand::Up)));
    EXPECT_EQ(frameWith({Key::Escape}), fmt::format("{}! 0 ", int(KeyCommand::Cancel)));
    EXPECT_EQ(frameWith({Key::LeftAlt}), "0 0 ");
    // Shift alone counts as a command although its key is 0, unlike Alt.
    EXPECT_EQ(frameWith({Key::RightShift}), "0! 0 ");
}

TEST_F(Tree, AWindowIsDraggedByItsTitleAndItsControlsFollow)
{
    Window window("Tools");
    window.IsDraggable = true;
    auto& box = window.Controls().Add<Box>();
    box.WantsMouseEvents = true;
    Note(box.MouseDown, "down");
    // From here on the host drives the window instead of the fixture's frame.
    Host.Run(window);

    Drag({50, 10}, {350, 310});
    EXPECT_EQ(window.Position(), (Rect{300, 300, 200, 200}));
    // The window has moved by 300 both ways, so its old place must no longer react.
    ClickAt({50, 50});
    EXPECT_EQ(Noted(), "");
    // A drag that starts on the box presses the box and leaves the window where it is.
    Drag({350, 350}, {360, 360});
    EXPECT_EQ(Noted(), "down");
    EXPECT_EQ(window.X(), 300);
}

// The bar leaves 400 pixels, shared 1 to 3 as 100 and 300. Dragging by 50 gives 150; with a
// minimum of 280 on the right column the left one stops at 400 - 280 = 120. The weights are
// rescaled to a sum of 1000, so each pixel counts 2.5 and 150 becomes 375.
TEST_F(Tree, ASplitterTradesRoomWithinTheLimits)
{
    for (const auto& [least, left] : {std::pair(0.f, 150.f), {280, 120}}) {
        Canvas.Controls.Clear();
        auto& grid = Place<GridPanel>({0, 0, 404, 100});
        grid.ColumnDefinitions.Add(1, Star);
        grid.ColumnDefinitions.Add(4, Pixel);
        grid.ColumnDefinitions.Add(3, Star).SetMinWidth(least);
        auto& splitter = grid.Controls.Add<GridSplitter>();
        splitter.Orientation = Orientation::Vertical;
        splitter.SetColumn(1);

        // The press lands one pixel left of the bar, which starts at 100, and still takes hold of
        // it.
        Drag({99, 50}, {149, 50});
        // With the button up, further movement must not shift the bar.
        MoveTo({200, 50});
        EXPECT_NEAR(splitter.RenderArea().X, left, 0.01f);
        EXPECT_NEAR(grid.ColumnDefinitions[0].Width().Value(), left * 2.5f, 0.01f);
        EXPECT_FALSE(Root.IsPrecedenceEvent(splitter));
    }
    // A splitter needs a grid as its parent, and the refused one must not stay behind: the last
    // grid remains the only child.
    EXPECT_THROW(Canvas.Controls.Add<GridSplitter>(), std::logic_error);
    EXPECT_EQ(Canvas.Controls.Count(), 1);
}

// With 50 pixels taken from the neighbour, the stars share 350. At the left edge they are 50 and
// 300, and 50 / 350 of 1000 is 142.857. At the right edge they are 100 and 250, and 100 / 350 of
// 1000 is 285.714.
TEST_F(Tree, ASplitterAtAnEdgeMovesOnlyItsNeighbourAndNothingWhileThePointerIsOutside)
{
    struct Case {
        int SplitterColumn;
        float From, To;
        float FirstWeight, SecondWeight;  ///< Of the two star columns after the drag.
    };
    // At the left edge the column after it gives the room away; at the right edge the one before it takes it.
    for (const auto& [at, from, to, first, second] :
         {Case{0, 2, 52, 142.857f, 857.143f}, {2, 402, 352, 285.714f, 714.286f}}) {
        Canvas.Controls.Clear();
        auto& grid = Place<GridPanel>({0, 0, 404, 100});
        std::vector<float> stars{3, 1};  // 100 and 300 pixels of the 400 that the bar leaves
        for (int column = 0; column < 3; ++column) {
            if (column == at) {
                grid.ColumnDefinitions.Add(4, Pixel);
            } else {
                // Weights are taken from the back, so the first star column gets 1 and the second
                // 3.
                grid.ColumnDefinitions.Add(stars.back(), Star);
                stars.pop_back();
            }
        }
        auto& splitter = grid.Controls.Add<GridSplitter>();
        splitter.Orientation = Orientation::Vertical;
        splitter.SetColumn(at);
        const int firstStar = at == 0 ? 1 : 0;

        PressAt({from, 50});
        // The grid is 100 high, so y 150 is outside it. The weight must stay exactly 1, not even
        // be rescaled.
        MoveTo({to, 150});
        EXPECT_EQ(grid.ColumnDefinitions[firstStar].Width(), GridLength(1, Star)) << "outside the grid";
        Release();

        Drag({from, 50}, {to, 50});
        EXPECT_NEAR(grid.ColumnDefinitions[firstStar].Width().Value(), first, 0.01f);
        EXPECT_NEAR(grid.ColumnDefinitions[firstStar + 1].Width().Value(), second, 0.01f);
        EXPECT_EQ(grid.ColumnDefinitions[at].Width(), GridLength(4));
    }
}

TEST_F(Tree, ASplitterLetsGoAtAReleaseThatWasUsedElsewhere)
{
    auto& grid = Place<GridPanel>({0, 0, 100, 100});
    grid.RowDefinitions.Add(1, Star);
    grid.RowDefinitions.Add(4, Pixel);
    grid.RowDefinitions.Add(1, Star);
    auto& splitter = grid.Controls.Add<GridSplitter>();
    splitter.SetRow(1);
    PressAt({50, 50});
    // The rest would prove nothing unless the splitter holds the mouse now.
    ASSERT_TRUE(Root.IsPrecedenceEvent(splitter));

    // Handed to the splitter directly and already marked as used, as if another control had taken
    // it. The splitter must let go all the same.
    GuiEvent release{.RawType = GuiEventType::MouseUp, .MousePosition = {50, 50}, .IsUsed = true};
    splitter.HandleEvent(release);
    EXPECT_FALSE(Root.IsPrecedenceEvent(splitter));
}

// The fixed rows fill 48 + 4 + 48 = 100, so the star row has no height. Dragging by 10 makes the
// first row 58 and must leave the star's weight at 2 rather than rescale it.
TEST_F(Tree, ASplitterLeavesStarsWithoutRoomAlone)
{
    auto& grid = Place<GridPanel>({0, 0, 100, 100});
    for (const float height : {48.f, 4.f, 48.f})
        grid.RowDefinitions.Add(height, Pixel);
    grid.RowDefinitions.Add(2, Star);
    grid.Controls.Add<GridSplitter>().SetRow(1);
    Drag({50, 50}, {50, 60});
    EXPECT_EQ(grid.RowDefinitions[0].Height(), GridLength(58));
    EXPECT_EQ(grid.RowDefinitions[3].Height(), GridLength(2, Star));
}

}  // namespace

}  // namespace Thalor::Framework::GUI
