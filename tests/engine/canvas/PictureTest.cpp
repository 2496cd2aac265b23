/*
 * Renders canvases offscreen and judges them by their pixels, by draw call counts and by heap
 * allocations. The fixture's helpers chain: Framed calls Put, Show and Caption and hands back the
 * text, so that a caller can go on setting its fields. A test builds objects under Root, runs
 * frames to have them laid out and drawn, and then reads the screen. The larger Add methods
 * together fill one scene, which is saved as pictures and then used to count allocations.
 * Coordinates start at the bottom left, with y growing upwards.
 */
#include "bench/AllocationCounter.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiMask.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiTextInput.h"
#include "engine/canvas/UiToggle.h"
#include "engine/imgui/GuiStyle.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"
#include "support/CanvasTest.h"

namespace Thalor {
namespace {

class CanvasPicture : public CanvasTest {
protected:
    // The background shows wherever nothing is drawn, so tests that compare uncovered pixels first
    // lay a black image over Root. Skin is already built here, since members are initialised
    // before the constructor's body runs.
    CanvasPicture() : CanvasTest(Display::Offscreen) { Spawn<Camera>().Background = Color::Hex(0x7A5A48); }

    // Reads the screen at each call and so shows the last frame drawn: after a change, run frames
    // before asking.
    static Color PixelAt(int x, int y) { return Graphics::ReadScreen().Pixel(x, y); }

    /// An atlas whose image is red above and blue below.
    std::string WriteAtlas(std::string_view sprites)
    {
        // Row 0 is the bottom one and i / 16 is the row: i = 255 is the last blue pixel, in row
        // 15, and i = 256 the first red one, in row 16.
        Bitmap image(16, 32);
        for (int i = 0; i < 16 * 32; ++i)
            image.SetPixel(i % 16, i / 16, i / 16 < 16 ? Color::Blue : Color::Red);
        image.SavePng(Application::DataDir() / "kit.png");
        const auto file = Application::DataDir() / "kit.toml";
        Files::Write(file, fmt::format("image = 'kit.png'\nscale = 2\n[sprites]\n{}", sprites));
        return file.string();
    }

    static UiImage& Show(UiImage& image, const GuiStyleState& look, ImageType type = ImageType::Sliced)
    {
        image.Sprite = look.Background;
        image.Type = type;
        return image;
    }

    static UiText& Caption(SceneObject& parent, std::string text)
    {
        auto& caption = parent.AddChild("Caption").Add<UiText>();
        caption.Text = std::move(text);
        return caption;
    }

    // Returns the caption, not the frame, so a shadow or outline added to the result's object
    // applies to the text alone.
    UiText& Framed(const Rect& area, std::string text)
    {
        return Caption(Show(Put<UiImage>(Root, area), Skin->Box.Normal).GetObject(), std::move(text));
    }

    void AddTexts()
    {
        // This is the object of the empty caption inside the frame. The nine captions become its
        // children, one for each anchor value from 0 to 8.
        SceneObject& box = Framed({20, 560, 300, 140}, "").GetObject();
        for (int anchor = 0; anchor < 9; ++anchor)
            Caption(box, "Align").Alignment = TextAnchor(anchor);
        Framed({340, 560, 300, 140}, "Wave <b>12</b>: a longer line wraps at its spaces.").Alignment =
            TextAnchor::UpperLeft;
        Framed({660, 560, 300, 140}, fmt::format("{0} {0} <b>{0}</b> \u06F1\u06F2", PersianCount)).Alignment =
            TextAnchor::UpperRight;
        Framed({980, 650, 280, 50}, "Best fit shrinks a text that would otherwise leave its box").BestFit = true;
        Framed({980, 560, 280, 70}, "Italic").FontStyle = FontStyle::BoldAndItalic;

        UiText& title = Framed({20, 420, 940, 120}, fmt::format("<b>Attack! {}</b>", PersianCount));
        title.FontSize = 84;
        title.Color = Color::Hex(0xE8B23A);
        auto& outline = title.GetObject().Add<UiOutline>();
        outline.EffectColor = Color::Black;
        outline.EffectDistance = {4, 4};
        Framed({980, 420, 280, 120}, "Shadow").GetObject().Add<UiShadow>().EffectDistance = {2, -2};
    }

    void AddImages()
    {
        float x = 20;
        for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
            for (const FillOrigin origin : {FillOrigin::Left, FillOrigin::Right}) {
                UiImage& image = Show(Put<UiImage>(Root, {x, 310, 90, 90}), Skin->Button.On, ImageType::Filled);
                image.FillMethod = method;
                image.FillOrigin = origin;
                image.SetFillAmount(0.65f);
                x += 110;
            }
        }
        Show(Put<UiImage>(Root, {680, 310, 150, 90}), Skin->Toggle.On, ImageType::Tiled);
        auto& mask = Put<UiMask>(Root, {860, 310, 90, 90});
        UiImage& turned = Show(mask.GetObject().AddChild("Turned").Add<UiImage>(), Skin->Button.Normal);
        turned.GetTransform().SetLocalEulerAngles({0, 0, 30});
        Caption(turned.GetObject(), "Masked");

        auto& world = Spawn<Canvas>();
        world.Mode = CanvasMode::World;
        world.GetRect().SetSizeDelta({200, 60});
        // 200 by 60 at a scale of 0.008 makes a panel of 1.6 by 0.48 world units.
        world.GetTransform().SetLocalPose({3.8f, 0, 5}, Math::Euler(0, 15, 0), Vector3(0.008f));
        Show(world.GetObject().Add<UiImage>(), Skin->Button.On);
        Caption(world.GetObject(), "In the world");
    }

    void AddWidgets()
    {
        // Four buttons of 210 and three gaps of 20 take exactly the row's 900. The group places
        // the buttons, so their own positions can stay at 0.
        auto& row = Put<HorizontalLayoutGroup>(Root, {20, 210, 900, 64});
        row.Spacing = 20;
        for (const std::string& text :
             {std::string("Normal"), std::string("Pressed"), PersianCount, std::string("Disabled")}) {
            auto& button = Put<UiButton>(row.GetObject(), {0, 0, 210, 64});
            Show(button.GetObject().Add<UiImage>(), Skin->Button.On);
            Caption(button.GetObject(), text);
            button.Interactable = text != "Disabled";
        }

        auto& toggle = Put<UiToggle>(Root, {20, 130, 40, 40});
        toggle.Checkmark = Show(toggle.GetObject().Add<UiImage>(), Skin->Toggle.On);
        toggle.SetIsOn(true);

        auto& slider = Put<UiSlider>(Root, {100, 140, 300, 20});
        Show(slider.GetObject().Add<UiImage>(), Skin->TextField.Normal);
        slider.FillRect = Show(slider.GetObject().AddChild("Fill").Add<UiImage>(), Skin->Button.On).GetRect();
        // The handle is 32 high on a bar of 20: from -6 it reaches 26, which centres it on the
        // bar's middle at 10. From -16 it is centred on the bar's left end in the same way.
        slider.HandleRect =
            Show(Put<UiImage>(slider.GetObject(), {-16, -6, 32, 32}), Skin->HorizontalSliderThumb.Normal).GetRect();
        slider.SetValue(0.7f);

        auto& input = Put<UiTextInput>(Root, {440, 125, 300, 50});
        Show(input.GetObject().Add<UiImage>(), Skin->TextField.Normal);
        // The mask starts 10 in from each side of the field, so a text wider than 280 is cut there
        // instead of running over the border.
        input.TextComponent = Caption(Put<UiMask>(input.GetObject(), {10, 0, 280, 50}).GetObject(), "");
        input.TextComponent->Alignment = TextAnchor::MiddleLeft;
        input.SetText("Typed text that is longer than its field");
    }

    void AddList()
    {
        auto& view = Put<UiScrollView>(Root, {980, 20, 280, 250});
        view.GetObject().Add<UiMask>();
        Show(view.GetObject().Add<UiImage>(), Skin->TextField.Normal);
        auto& list = view.GetObject().AddChild("List").Add<VerticalLayoutGroup>();
        // The list starts 30 above the view's top, as if scrolled by that much. Its height comes
        // from FitHeight, not from the 0 given here: 20 * 50 for the rows, 19 * 8 between them and
        // 2 * 8 of padding make 1168.
        list.GetRect().Place(TextAnchor::UpperLeft, {0, 30}, {264, 0});
        list.Padding = Edges::All(8);
        list.Spacing = 8;
        list.ControlChildWidth = list.FitHeight = true;
        for (int i = 1; i <= 20; ++i)
            Caption(Show(Put<UiImage>(list.GetObject(), {0, 0, 0, 50}), Skin->Button.Normal).GetObject(),
                    fmt::format("Row {}", i));
        view.Content = list.GetRect();
        view.VerticalThumb =
            Show(view.GetObject().AddChild("Thumb").Add<UiImage>(), Skin->ScrollbarThumb.Normal).GetRect();
        // In a view 280 wide, 266 on the left and 4 on the right leave a thumb 10 wide, just
        // beside the list's 264.
        view.VerticalThumb->Stretch({266, 4, 4, 4});
        Canvas::ForceUpdateAll();
    }

    void AddEverything()
    {
        AddTexts();
        AddImages();
        AddWidgets();
        AddList();
    }

    const std::shared_ptr<GuiSkin> Skin = GuiSkin::CreateDefault();
};

TEST_F(CanvasPicture, AtlasSpritesAreCutFromTheTopLeft)
{
    auto& image = Put<UiImage>(Root, {0, 0, 100, 100});
    // The rectangle counts image pixels from the top left, so its 12 rows lie within the red half;
    // counted from the bottom they would be blue. The part after # picks the sprite by name.
    image.Sprite = Sprite::Load(WriteAtlas("top = { rect = [0, 0, 16, 12], border = [2, 4, 2, 4] }") + "#top");
    RunFrames();
    // The atlas states a scale of 2, so 16 by 12 pixels become 8 by 6 units, and the border is
    // halved with them.
    EXPECT_EQ(image.Sprite->Size, Vector2(8, 6));
    EXPECT_EQ(image.Sprite->Border, (Edges{1, 2, 1, 2}));
    EXPECT_EQ(PixelAt(50, 50), Color::Red);
}

TEST_F(CanvasPicture, ABadAtlasIsLoggedAndShowsStandIns)
{
    auto& image = Put<UiImage>(Root, {0, 0, 100, 100});
    // A width of 99 does not fit in an image of 16. Loading still yields a sprite that can be
    // drawn, in magenta, and logs two errors that name the atlas.
    image.Sprite = Sprite::Load(WriteAtlas("wide = { rect = [0, 0, 99, 12] }") + "#wide");
    RunFrames();
    EXPECT_EQ(Logs.Take(LogType::Error, "kit.toml"), 2);
    EXPECT_EQ(PixelAt(50, 50), Color::Hex(0xFF00FF));
}

TEST_F(CanvasPicture, FillsMasksAndGroupsDecideWhatShows)
{
    Root.Add<UiImage>().Color = Color::Black;
    auto& mask = Put<UiMask>(Root, {0, 0, 200, 180});
    auto& dial = Put<UiImage>(mask.GetObject(), {0, 0, 200, 200});
    dial.Type = ImageType::Filled;
    dial.FillMethod = FillMethod::Radial;
    // 0.625 of a turn is 225 degrees, clockwise from the top around the centre at 100, 100. The
    // pixel at 80, 20 lies at about 194 degrees and is filled; the one at 20, 80 lies at about 256
    // and is not.
    dial.SetFillAmount(0.625f);
    Put<UiImage>(Root, {300, 0, 100, 100}).GetObject().Add<CanvasGroup>().Alpha = 0.5f;
    RunFrames();

    EXPECT_EQ(PixelAt(150, 150), Color::White);
    EXPECT_EQ(PixelAt(80, 20), Color::White);
    EXPECT_EQ(PixelAt(20, 80), Color::Black);
    // This point is in the filled part of the dial but above the mask's top edge at 180.
    EXPECT_EQ(PixelAt(150, 190), Color::Black);
    EXPECT_NEAR(PixelAt(350, 50).R, 0.5, 0.01);
}

TEST_F(CanvasPicture, LabelledPanelsShareTwoDrawCalls)
{
    RunFrames();
    const int withoutCanvas = Graphics::Stats().DrawCalls;
    // Panels of 190 by 60 on a grid of 200 by 70 do not overlap, so boxes can be drawn together
    // before the labels without changing the picture. The integer division i / 4 gives the row:
    // panel 6 stands at 400, 70.
    for (int i = 0; i < 20; ++i)
        Framed({float(i % 4 * 200), float(i / 4 * 70), 190, 60}, "Label");
    RunFrames();
    EXPECT_EQ(Graphics::Stats().DrawCalls, withoutCanvas + 2);
}

TEST_F(CanvasPicture, TextOutlivesTheRecyclingOfItsGlyphs)
{
    UiText& text = Caption(Root, "The quick brown fox JUMPS OVER THE LAZY DOG");
    const Bitmap before = Snapshot();
    for (text.FontSize = 40; text.FontSize < 72; text.FontSize += 0.5f)
        RunFrames();
    // This must be the size that a new text starts with, because the first snapshot was taken
    // without setting one.
    text.FontSize = 24;
    EXPECT_TRUE(std::ranges::equal(before.Bytes(), Snapshot().Bytes()));
}

TEST_F(CanvasPicture, AnEmojiKeepsItsColoursAndItsShadowIsItsShape)
{
    Root.Add<UiImage>().Color = Color::Black;
    UiText& star = Put<UiText>(Root, {100, 100, 200, 200});
    star.Text = "\u2B50";
    star.FontSize = 160;
    star.Alignment = TextAnchor::MiddleCenter;
    star.Color = Color::Blue;
    constexpr float Offset = 60;
    auto& shadow = star.GetObject().Add<UiShadow>();
    shadow.EffectColor = Color::White;
    shadow.EffectDistance = {Offset, 0};
    RunFrames();
    Graphics::ReadScreen().SavePng(PicturePath("canvas-emoji"));

    // The middle of the star is gold, though the text is blue; the shadow's, to its right, is white.
    const Color middle = PixelAt(200, 200);
    EXPECT_GT(middle.R, 0.8f);
    EXPECT_GT(middle.G, 0.5f);
    EXPECT_LT(middle.B, 0.3f);
    // The point is 40 right of the shadow's centre but 100 right of the star's, so it falls on the
    // shadow where the star does not cover it.
    EXPECT_EQ(PixelAt(int(200 + Offset + 40), 200), Color::White);
}

TEST_F(CanvasPicture, EveryWidgetIsDrawnWithoutAllocating)
{
    AddEverything();
    // The click lands in the text input, which spans 440 to 740 across and 125 to 175 up. Focused,
    // it takes the End key, which brings the far end of its long text into view.
    Click({600, 150});
    Tap(Key::End);
    Graphics::ReadScreen().SavePng(PicturePath("canvas-720"));
    Screen::ResizeWindow(1920, 1080);
    // With the scene scaled by 1080 / 720 = 1.5, this is 333, 240 in layout units, on the button
    // labelled Pressed, which spans 250 to 460. No release follows, so the button is still held in
    // the picture.
    Send({InputEvent::MouseTo({500, 360}), InputEvent::Press(Key::MouseLeft)});
    RunSeconds(0.3);
    Graphics::ReadScreen().SavePng(PicturePath("canvas-1080"));

    CanvasSystem& canvases = CanvasSystem::Get();
    // Counting starts after frames have already drawn this scene, and the three canvas steps are
    // called directly, so the rest of a frame stays out of the count.
    const AllocationCounter allocations;
    canvases.BeforeUpdate();
    canvases.AfterLateUpdate();
    canvases.Draw();
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Thalor
