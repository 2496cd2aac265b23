/*
 * Runs the UI widgets on an overlay canvas and reads the results back from the components they
 * drive: text, sprites, rectangles, fill amounts and logged messages. A typical test builds its
 * objects, lets frames or seconds pass so that the widgets wake and animate, then changes a
 * setting or the language and checks again. The language, the colour bank, the pause flag and the
 * banner switch are reached through static members, so the point at which a test sets them
 * matters. A second fixture puts a list of 1,000 rows in a scroll view and follows which of them
 * have objects.
 */
#include "UiTest.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiToggle.h"
#include "framework/core/Global.h"
#include "framework/io/XmlLoadStream.h"
#include "framework/io/XmlSaveStream.h"
#include "framework/ui/AdOffset.h"
#include "framework/ui/AdaptiveLayout.h"
#include "framework/ui/BatchModifiers.h"
#include "framework/ui/ColorBank.h"
#include "framework/ui/DynamicScrollView.h"
#include "framework/ui/FadingCanvas.h"
#include "framework/ui/HoleFadeScreen.h"
#include "framework/ui/ImageFill.h"
#include "framework/ui/InOutTransform.h"
#include "framework/ui/LocalizedImage.h"
#include "framework/ui/LocalizedLayout.h"
#include "framework/ui/LocalizedText.h"
#include "framework/ui/OptionBox.h"
#include "framework/ui/RtlTransform.h"
#include "framework/ui/SliderWidgets.h"
#include "framework/ui/TabPanel.h"
#include "framework/ui/ToggleTextColor.h"

namespace Thalor::Framework::UI {
namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, WidgetsFollowTheLanguageAndCatchUpWhenTheyWake)
{
    // Chosen before they exist, as for a scene loaded later in the run: each adapts by itself.
    ASSERT_EQ(Localization::SelectedLanguage(), Language::Persian);
    auto& text = Put<UiText>(Root);
    auto& localized = text.GetObject().Add<LocalizedText>();
    localized.Key = "Yes";
    localized.CheckRTL = true;
    auto& image = Put<UiImage>(Root);
    const auto persianSprite = std::make_shared<Sprite>();
    image.GetObject().Add<LocalizedImage>().Images = {{Language::Persian, persianSprite}};
    image.GetObject().Add<RtlImageFill>();
    auto& row = Put<HorizontalLayoutGroup>(Root);
    row.GetObject().Add<LocalizedHorizontalLayoutGroup>().Alignmens = {{Language::Persian, TextAnchor::LowerRight}};
    // The mirrored placement of a row 100 wide at X 0 starts at 1280 - 100 = 1180 on a canvas 1280
    // wide, which is the X expected below.
    row.GetObject().Add<LocalizedTransform>().Positions = {
        {Language::Persian, TransformData::Of(row.GetRect()).Mirrored()}};
    RunFrames();
    EXPECT_EQ(text.Alignment, TextAnchor::MiddleRight);
    EXPECT_TRUE(image.Sprite == persianSprite && image.FillOrigin == FillOrigin::Right);
    EXPECT_TRUE(row.ChildAlignment == TextAnchor::LowerRight && row.GetRect().ScreenRect().X == 1180);

    // The text sleeps through the change of language, so it still shows the old word. Waking it
    // must bring both word and alignment up to date, with no frame run in between.
    text.GetObject().SetActive(false);
    Localization::SetSelectedLanguage(Language::English);
    EXPECT_NE(text.Text, "Yes");
    text.GetObject().SetActive(true);
    EXPECT_TRUE(text.Text == "Yes" && text.Alignment == TextAnchor::MiddleLeft);
    // The image and the row were awake and have followed already. Their lists hold a Persian entry
    // alone, so English leaves no sprite and puts alignment and place back to UpperLeft and X 0.
    EXPECT_TRUE(!image.Sprite && image.FillOrigin == FillOrigin::Left);
    EXPECT_TRUE(row.ChildAlignment == TextAnchor::UpperLeft && row.GetRect().ScreenRect().X == 0);
}

TEST_F(WidgetTest, AnRtlTransformHeedsIgnoreLocalizationAndTheListedAspects)
{
    auto& rect = Put<RectTransform>(Root);
    auto& mirror = rect.GetObject().Add<RtlTransform>([&](RtlTransform& made) {
        made.IgnoreLocalization = true;
        made.LtrData = TransformData::Of(rect);
        // Mirrored works from LtrData, so the left-to-right placement has to be taken first.
        made.RtlData = made.LtrData.Mirrored();
    });
    RunFrames();
    EXPECT_EQ(rect.ScreenRect().X, 0);
    // IgnoreLocalization holds back the automatic update, not this direct call, which moves the
    // rectangle to its right-to-left place.
    mirror.UpdateTransformFromLocalization();
    EXPECT_EQ(rect.ScreenRect().X, 1180);
    // A 1280 by 720 screen has a ratio of about 1.78, which is not in the list, so the switch to
    // left-to-right leaves X at 1180.
    mirror.AspectRatios = {1.6f};
    mirror.SetIsRightToLeft(false);
    EXPECT_EQ(rect.ScreenRect().X, 1180);
}

TEST_F(WidgetTest, APlacementIsStoredByNameAndKeepsWhatIsMissing)
{
    IO::XmlSaveStream saving;
    IO::XmlElement element("Placement");
    // The corner at (10, 20) and the size of 30 by 40 give an OffsetMax of (40, 60), the value
    // that has to survive the partial load below.
    TransformData::Of(Put<RectTransform>(Root, {10, 20, 30, 40})).Save(element, saving);
    std::string names;
    for (const IO::XmlElement& child : element)
        names += child.Name + " ";
    EXPECT_EQ(names, "Pivot AnchorMin AnchorMax OffsetMin OffsetMax ");

    IO::XmlLoadStream loading(saving.Document);
    TransformData loaded;
    loaded.Load(element, loading);
    IO::XmlElement partial("Placement");
    // An element with a Pivot and nothing else: loading it over a filled placement replaces the
    // pivot and leaves the other four values alone.
    partial.AppendChild(saving.Create("Pivot", Vector2(1, 0)));
    loaded.Load(partial, loading);
    EXPECT_EQ(loaded.Pivot, Vector2(1, 0));
    EXPECT_EQ(loaded.OffsetMax, Vector2(40, 60));
}

TEST_F(WidgetTest, AFaderDrivesAPlacementAndAGroup)
{
    auto& group = Put<CanvasGroup>(Root);
    auto& fading = group.GetObject().Add<Fading>();
    group.GetObject().Add<FadingCanvas>();
    auto& slide = group.GetObject().Add<InOutTransform>();
    slide.InData = TransformData::Of(group.GetRect());
    slide.OutData = slide.InData.Mirrored();

    // The fade takes two seconds and runs from alpha 1, where OutData applies, down to 0, where
    // InData does. After 1.5 s a quarter is left: alpha 0.25 and X 1180 * 0.25 = 295. The
    // tolerance of 12 is about a hundredth of the way, like that of alpha.
    slide.In();
    RunSeconds(1.5);
    EXPECT_NEAR(group.GetRect().ScreenRect().X, 1180 * 0.25f, 12);
    EXPECT_NEAR(group.Alpha, 0.25f, 0.01f);
    RunSeconds(0.6);
    EXPECT_EQ(group.GetRect().ScreenRect().X, 0);

    // With the game paused the group stays at alpha 0, although the fader is asked for 1 and
    // frames go by.
    Global::IsGamePaused = true;
    fading.SetAlpha(1);
    RunFrames();
    EXPECT_EQ(group.Alpha, 0);
}

TEST_F(WidgetTest, AnIrisOpensRoundAPointAndStaysShutAfterClosing)
{
    SceneObject& object = Root.AddChild("Iris");
    object.Add<Fading>();
    auto& mask = object.Add<RectMask>();
    auto& iris = object.Add<HoleFadeScreen>();
    iris.FadeIn({640, 360});
    RunSeconds(1);
    // Half of the two seconds have passed. The hole is centred on the given point, so its middle
    // stays at y 360 while it grows.
    EXPECT_NEAR(mask.MaskedRect().Width, 1280, 25);
    EXPECT_NEAR(mask.MaskedRect().Center().y, 360, 0.01f);
    RunSeconds(1.1);
    // Once the iris is fully open, a point in the corner meets no element, so the screen no longer
    // blocks input there.
    EXPECT_FALSE(Canvas::ElementAt({5, 5}));

    iris.FadeOut({100, 100});
    RunSeconds(2.1);
    // The component switches itself off after closing, but its cover must stay: even the point the
    // iris closed on still meets the Bottom piece.
    EXPECT_EQ(Canvas::ElementAt({100, 100}), object.FindChild("Bottom"));
    EXPECT_FALSE(iris.IsEnabled());
}

TEST_F(WidgetTest, AnOptionBoxClampsOrLoopsAndRefusesUnknownOptions)
{
    auto& box = Put<OptionBox>(Root);
    box.Options = {"Yes", "No", "no such key"};
    box.OptionLabel = Put<UiText>(Root);
    box.Localized = true;
    int changes = 0;
    box.SelectionChanged.Add([&] { ++changes; });

    // Counts as no change, since the first option is selected and Loop is off. Index 10 is then
    // clamped to 2, the first change, and Right stays there. With Loop on, Right wraps to 0, the
    // second change. The two refused options raise no event, which leaves the count at 2.
    box.Left();
    box.SetSelectedIndex(10);
    box.Right();
    // A key without a translation is shown as it is.
    EXPECT_EQ(box.OptionLabel->Text, "no such key");
    box.Loop = true;
    box.Right();
    EXPECT_THROW(box.SetSelectedOption("Maybe"), std::invalid_argument);
    EXPECT_THROW(box.SetSelectedOption(std::nullopt), std::invalid_argument);
    EXPECT_EQ(changes, 2);

    RunFrames();
    Localization::SetSelectedLanguage(Language::English);
    EXPECT_EQ(box.OptionLabel->Text, "Yes");
    EXPECT_EQ(Put<LanguageOptionBox>(Root).Options, (std::vector<std::string>{"English", "Persian"}));
}

TEST_F(WidgetTest, ATabPanelShowsOneTabEvenWithTooFewButtons)
{
    SceneObject& object = Root.AddChild("Panel", [](SceneObject& built) {
        auto& panel = built.Add<TabPanel>();
        for (int i = 0; i < 3; ++i)
            panel.Tabs.emplace_back(built.AddChild("Tab"));
        auto& button = Put<UiButton>(built).GetObject().Add<TabButton>();
        button.SelectedState = built.AddChild("Lit");
        // Selects the third tab while there is a button for the first one alone. The missing
        // button must not stop the tab from showing, and the button that exists stays unlit.
        panel.SetSelectedTab(2);
    });
    auto& panel = object.Require<TabPanel>();
    EXPECT_TRUE(panel.Tabs[2]->IsActive() && !panel.Tabs[0]->IsActive() && !object.FindChild("Lit")->IsActive());
    // Lands on the button, which is paired with the first tab.
    Click({50, 50});
    EXPECT_TRUE(panel.Tabs[0]->IsActive() && !panel.Tabs[2]->IsActive() && object.FindChild("Lit")->IsActive());

    // This button has no panel above it, so selecting it ends in a logged error.
    Put<TabButton>(Root).OnSelect();
    EXPECT_EQ(Logs.Take(LogType::Error, "TabButton must be a child of TabPanel"), 1);
}

TEST_F(WidgetTest, SlidersAndFillsGlideAndArePrinted)
{
    auto& slider = Put<UiSlider>(Root);
    slider.GetObject().Add<SliderLinearValue>().SetValue(0.456f);
    auto& sliderText = Put<UiText>(Root).GetObject().Add<SliderText>();
    sliderText.Slider = slider;
    sliderText.Multiplier = 100;
    auto& image = Put<UiImage>(Root);
    image.GetObject().Add<ImageFillLinearValue>().SetValue(0.456f);
    image.GetObject().Add<ImageFillGradiant>().Gradient = Gradient::Between(Color::Black, Color::Red);
    auto& percent = Put<UiText>(Root);
    percent.GetObject().Add<ImageFillText>().Image = image;

    // Both values glide by 1 a second: 0.25 after a quarter of a second, and the target of 0.456
    // well before the 0.75 s at which the texts are read.
    RunSeconds(0.25);
    EXPECT_NEAR(slider.Value(), 0.25f, 0.02f);
    EXPECT_NEAR(image.FillAmount(), 0.25f, 0.02f);
    RunSeconds(0.5);
    EXPECT_EQ(sliderText.GetObject().Require<UiText>().Text, "45.60");
    // The cast comes after the multiplication and drops the fraction: 0.456 * 100 = 45.6 becomes
    // 45, still printed with two decimals.
    sliderText.CastInteger = true;
    EXPECT_EQ(sliderText.GetText(), "45.00");
    EXPECT_EQ(percent.Text, "45");
    // The gradient runs from black to red, so the red channel equals the fill amount.
    EXPECT_NEAR(image.Color.R, 0.456f, 0.001f);

    // A reset moves the target too, so the fill stays where it was put.
    image.GetObject().Require<ImageFillLinearValue>().Reset(0.3f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
    RunFrames();
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
}

TEST_F(WidgetTest, ColourKeysPaintTheFirstOrTheChosenWidget)
{
    // The bank must be defined before the key is added, because the key paints as soon as it is
    // there: the check below runs no frame.
    Template::Define(ColorBank::AssetName, [](SceneObject& bank) {
        bank.Add<ColorBank>().Colors = {{"Text", {.Normal = Color::Red, .Disabled = Color::Blue}, nullptr}};
    });
    auto& text = Put<UiText>(Root);
    auto& toggle = text.GetObject().Add<UiToggle>();
    auto& label = text.GetObject().Add<ToggleTextColor>();
    label.Label = text;
    auto& key = text.GetObject().Add<ColorKey>();
    // The key has painted the text, the first widget it found, and left the colours of
    // ToggleTextColor alone.
    EXPECT_TRUE(text.Color == Color::Red && label.Off == Color::White);

    key.Component = ColorKey::ComponentSelection::ToggleTextColor;
    ColorBank::UpdateScene();
    // Going through on makes the step to off a real change, whatever state the toggle began in.
    // Off takes the Disabled colour of the bank.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(text.Color, Color::Blue);

    key.Key = "Nope";
    key.Refresh();
    EXPECT_EQ(Logs.Take(LogType::Warning, "can not find color with name : Nope in ColorBank"), 1);
}

TEST_F(WidgetTest, PlacementsAreShiftedForTheBannerAndCopiedInBatches)
{
    SceneObject& page = Root.AddChild("Page");
    page.Add<AdOffset>();
    AdOffset::SetIsEnable(true);
    page.GetTransform().SetLocalScale(Vector3(2));
    page.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& copy = Put<RectTransform>(Root);
    auto& batch = page.Add<BatchTransformModifier>();
    // The empty entry must be passed over without keeping the copy after it from being served.
    batch.Transforms = {nullptr, copy};
    batch.Rotation = false;
    batch.Validate();
    // Switched off after the copying: the page returns to its own anchor, while the copy keeps the
    // 0.08 it was given. The copy is made once and is no lasting link.
    AdOffset::SetIsEnable(false);

    EXPECT_EQ(RectTransform::Of(page).AnchorMin(), Vector2(0));
    EXPECT_EQ(copy.AnchorMin(), Vector2(0, 0.08f));
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(copy.GetTransform().LocalEulerAngles(), Vector3(0));
}

TEST_F(WidgetTest, SizesFollowTheScreenAndTheGrid)
{
    auto& text = Put<UiText>(Root);
    auto& sizer = text.GetObject().Add<DynamicTextFontSize>();
    sizer.Overrides = {{Language::Persian, 0.8f}};
    // The size grows with the factor between two limits. Going by 0.2 for 32, a factor of 0.01
    // would give 1.6 and 5 would give 800, but the text stops at 4 and 160.
    for (const auto& [factor, size] : {std::pair{0.2f, 32}, {0.01f, 4}, {5.0f, 160}}) {
        sizer.ScreenFactor = factor;
        RunFrames();
        EXPECT_EQ(text.FontSize, size);
    }

    auto& grid = Put<GridLayoutGroup>(Root, {0, 0, 430, 300});
    grid.Padding = Edges::All(10);
    grid.Spacing = {10, 10};
    grid.GetObject().Add<FixedGridLayoutColumn>();
    RunFrames();
    // Four columns fill the inner width: 430 - 2 * 10 = 410 = 4 * 95 + 3 * 10. The height of 114
    // is 1.2 times the width.
    EXPECT_LT(glm::distance(grid.CellSize, Vector2(95, 114)), 0.01f);

    Screen::SetResolution(2220, 1080);
    // The scale is the screen's ratio over 16:9, here (2220 / 1080) / (16 / 9) = 1.156.
    EXPECT_NEAR(Put<WidescreenAspectRatio>(Root).GetTransform().LocalScale().y, 1.156f, 0.001f);
    Put<DynamicHandleSize>(Root);
    EXPECT_EQ(Logs.Take(LogType::Exception, "DynamicHandleSize needs a UiSlider"), 1);
}

class ScrollListTest : public UiTest {
protected:
    ScrollListTest()
    {
        Scroll.Content = Scroll.GetObject().AddChild("Content").Add<RectTransform>();
        List.ItemTemplate = Template::Define("Row", [](SceneObject& row) { row.Add<RectTransform>(); });
        // A tenth of the list's width of 500 makes rows 50 high. With the spacing of 10, a new row
        // starts every 60.
        List.ItemHeightFactor = 0.1f;
        List.Spacing = 10;
        List.Initialize = [this](SceneObject&, int, const DynamicScrollView::UserData&) { ++Made; };
        // The items hold equal numbers in separate objects, so a list that compared values could
        // not tell them apart.
        for (int i = 0; i < 1000; ++i)
            List.Add(std::make_shared<int>(7));
        RunFrames(2);
    }

    // Needs an index that has a row at the moment, as the result of GetObject is used unchecked.
    Rect RowRect(int index) const { return RectTransform::Of(*List.GetObject(index)).ScreenRect(); }

    // Declared before List, whose initializer adds the list to this object. Both exist before the
    // constructor's body fills them in.
    UiScrollView& Scroll = Put<UiScrollView>(Root, {0, 0, 500, 300});
    DynamicScrollView& List = Scroll.GetObject().Add<DynamicScrollView>();
    int Made = 0;
};

TEST_F(ScrollListTest, KeepsOnlyTheRowsNearTheViewAndLeavesNoGapInIt)
{
    EXPECT_EQ(Made, 12);
    // Y counts upwards and the view's top edge is at 300. Row 3 starts 3 * 60 = 180 below it and
    // is 50 high, so its lower edge is at 70.
    EXPECT_EQ(RowRect(3), (Rect{0, 300 - 180 - 50, 500, 50}));

    for (const float position : {0.0f, 0.37f, 0.998f, 1.0f}) {
        Scroll.SetVerticalNormalizedPosition(position);
        RunFrames();
        // The content is 1000 * 60 - 10 high, and 300 of it are in view. At position 0 the view
        // starts 59,690 down, in row 994. Six rows of 60 cover the 300 even when the first is
        // partly cut off.
        const int top = int((1 - position) * (1000 * 60 - 10 - 300) / 60);
        for (int i = top; i < std::min(top + 6, 1000); ++i)
            EXPECT_TRUE(List.GetObject(i) && List.GetObject(i)->IsActive()) << i;
        EXPECT_LE(Scroll.Content->GetObject().ChildCount(), 14);
    }
    // The loop ended at the top, so the last row is far out of view: its object is still there but
    // switched off.
    EXPECT_FALSE(List.GetObject(999)->IsActive());
    EXPECT_LT(Made, 45);
}

TEST_F(ScrollListTest, RowsAreToldApartByIdentityAndGoWithTheList)
{
    const Ref<SceneObject> first = List.GetObject(0);
    const auto data = std::make_shared<int>(7);
    // An equal value in another object is not an item of the list.
    EXPECT_FALSE(List.Remove(data));
    List.Insert(0, data);
    RunFrames();
    // Inserting moves the row of the old first item to index 1 with its object kept. One step down
    // puts its top edge at 300 - 60 = 240.
    EXPECT_EQ(List.GetObject(1), first);
    EXPECT_EQ(RowRect(1).YMax(), 240);
    EXPECT_TRUE(List.Remove(data));
    EXPECT_THROW(List.At(1000), std::out_of_range);

    // Scrolls the first rows out of view, so that the destruction has to reach objects the list no
    // longer shows.
    Scroll.SetVerticalNormalizedPosition(0);
    RunFrames();
    List.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Thalor::Framework::UI
