/*
 * Places rectangles on a canvas, runs a frame or forces an update, and compares where they end up
 * on the screen. Expected rectangles are left, bottom, width and height in pixels, on a screen of
 * 1280 by 720 unless a test changes it. The first tests deal with single rectangles and canvases,
 * the later ones with groups that arrange their children.
 */
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"

namespace Thalor {
namespace {

using Layout = CanvasTest;

TEST_F(Layout, WritingAnOffsetKeepsTheOtherAndAPivotKeepsPositionAndSize)
{
    auto& rect = Put<RectTransform>(Root, {100, 50, 200, 80});
    rect.SetOffsetMin({120, 60});
    // The upper right corner stays at (300, 130), so the size shrinks to 180 by 70.
    EXPECT_TRUE(IsAt(rect, {120, 60, 180, 70}));

    rect.SetPivot({0, 0});
    // The pivot was the centre, at (120 + 90, 60 + 35) = (210, 95). That point stays put, and the
    // rectangle's lower left corner moves onto it.
    EXPECT_TRUE(IsAt(rect, {210, 95, 180, 70}));

    rect.SetLocalPosition({0, 0});
    EXPECT_TRUE(IsAt(rect, {640, 360, 180, 70}));

    rect.Stretch({.Left = 10, .Top = 20});
    EXPECT_TRUE(IsAt(rect, {10, 0, 1270, 700}));
}

TEST_F(Layout, ScalesWithTheScreenAndMarksWhatMoved)
{
    auto& corner = RectTransform::Of(Root.AddChild("Page").AddChild("Corner"));
    corner.Place(TextAnchor::UpperRight, {-20, -10}, {100, 50});
    corner.GetTransform().Position();
    corner.GetTransform().SetHasChanged(false);
    RunFrames();
    EXPECT_FALSE(corner.GetTransform().HasChanged());

    Screen::SetResolution(1920, 1080);
    RunFrames();
    // The canvas scales by 1920 / 1280 = 1.5, offsets included: the right edge is at 1920 - 30 =
    // 1890 and the left at 1890 - 150 = 1740.
    EXPECT_TRUE(IsAt(corner, {1740, 990, 150, 75}));
    EXPECT_TRUE(corner.GetTransform().HasChanged());
}

TEST_F(Layout, ChildrenTurnAndScaleWithTheirParent)
{
    auto& parent = Put<RectTransform>(Root, {100, 100, 200, 100});
    auto& child = Put<RectTransform>(parent.GetObject(), {180, 40, 20, 20});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    // The child's centre lies 90 right of the parent's. Turned and doubled, that is 180 above
    // (200, 150), so its centre is (200, 330).
    EXPECT_TRUE(IsAt(child, {180, 310, 40, 40}));
}

TEST_F(Layout, AWorldCanvasIsSeenThroughTheCamera)
{
    auto& canvas = Spawn<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Camera = Spawn<Camera>([](Camera& camera) { camera.FieldOfView = 90; });
    canvas.GetRect().SetSizeDelta({200, 100});
    canvas.GetTransform().SetLocalPose({0, 0, 10}, {}, Vector3(0.01f));
    // At distance 10 a field of view of 90 degrees shows 20 units in 720 pixels, 36 a unit. The
    // canvas measures 2 by 1 units, hence 72 by 36 about the screen's centre.
    EXPECT_TRUE(IsAt(canvas, {604, 342, 72, 36}));
}

TEST_F(Layout, ARowMirrorsSkipsInactiveChildrenAndSharesSpareRoom)
{
    auto& row = Put<HorizontalLayoutGroup>(Root, {0, 0, 400, 100});
    row.Padding = Edges::All(10);
    row.Spacing = 20;
    row.RightToLeft = true;
    row.ChildAlignment = TextAnchor::MiddleRight;
    auto& first = Put<LayoutElement>(row.GetObject(), {0, 0, 50, 40});
    Put<RectTransform>(row.GetObject(), {0, 0, 50, 40}).GetObject().SetActive(false);
    auto& second = Put<LayoutElement>(row.GetObject(), {0, 0, 100, 60});
    RunFrames();
    // Filled from the right: 400 - 10 - 50 = 340, then 340 - 20 - 100 = 220. The inactive child
    // takes neither width nor spacing.
    EXPECT_TRUE(IsAt(first, {340, 30, 50, 40}));
    EXPECT_TRUE(IsAt(second, {220, 20, 100, 60}));

    row.ControlChildWidth = true;
    first.PreferredWidth = 60;
    second.Flexible.x = 1;
    Canvas::ForceUpdateAll();
    EXPECT_TRUE(IsAt(first, {330, 30, 60, 40}));
    // The padded row has 380; less the first child's 60 and the spacing of 20, the flexible child
    // gets 300.
    EXPECT_TRUE(IsAt(second, {10, 20, 300, 60}));
}

TEST_F(Layout, NestedColumnsGrowWithWrappedTextInOneFrame)
{
    auto& outer = Put<VerticalLayoutGroup>(Root, {0, 0, 120, 10});
    auto& inner = Put<VerticalLayoutGroup>(outer.GetObject(), {});
    auto& text = Put<UiText>(inner.GetObject(), {});
    outer.ControlChildWidth = outer.FitHeight = true;
    inner.ControlChildWidth = inner.ControlChildHeight = inner.FitHeight = true;
    inner.Padding = Edges::All(5);
    text.Text = "several words that need several lines";
    RunFrames();

    EXPECT_GT(text.Layout().Lines().size(), 2u);
    EXPECT_TRUE(text.Layout().Fits());
    // Widths must pass inward before the text can wrap, and heights back outward after it, all
    // within that one frame. The 10 is the inner padding above and below.
    EXPECT_NEAR(outer.GetRect().Size().y, text.Layout().Size().y + 10, 0.01);
}

TEST_F(Layout, AGridTakesTheCellSizeSetJustBeforeItsPass)
{
    auto& grid = Put<GridLayoutGroup>(Root, {0, 0, 430, 300});
    grid.Padding = Edges::All(10);
    grid.Spacing = {10, 10};
    // Runs during the grid's pass, so the size it sets must be used in that same pass.
    grid.Arranging.Add([&] { grid.CellSize = {95, 114}; });
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Put<RectTransform>(grid.GetObject(), {}));
    RunFrames();
    // Four columns just fit: 4 * 95 + 3 * 10 = 410, the width inside the padding. The fourth cell
    // starts at 10 + 3 * 105 = 325, and the fifth opens a second row 124 lower.
    EXPECT_TRUE(IsAt(*cells[3], {325, 176, 95, 114}));
    EXPECT_TRUE(IsAt(*cells[4], {10, 52, 95, 114}));
}

}  // namespace
}  // namespace Thalor
