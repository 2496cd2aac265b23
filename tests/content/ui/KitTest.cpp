/*
 * Builds one sample menu from the kit's builders and then works it as a player would, by clicks
 * and keys at places read from the live layout. The fixture's constructor makes the scene and
 * keeps references to the parts that the tests touch; the tests find the rest by object name,
 * which is the text key the part was built with. One test compares English with Persian
 * rectangles, and another runs the same clicks in both languages. A second fixture renders
 * offscreen, saves pictures and checks that texts fit their boxes.
 */
#include "content/ui/Kit.h"

#include "engine/platform/Screen.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/Tutorial.h"
#include "support/EngineTest.h"

namespace Thalor::Content::Kit {
namespace {

using Framework::Language;
using Framework::Localization;

class Lesson : public UI::Tutorial {
public:
    bool IsAvailable() override { return true; }
};

/// A menu with one of everything in the kit.
class KitTest : public EngineTest {
protected:
    // The language is global and some tests end in Persian, so it is set back to English before
    // anything is built.
    explicit KitTest(Display output = Display::None) : EngineTest(output)
    {
        Screen::SuspendDrawing(true);
        Localization::SetSelectedLanguage(Language::English);
        SceneObject::Create("Menu", [this](SceneObject& root) { BuildSampler(root); });
        Settle();
    }

    void BuildSampler(SceneObject& root)
    {
        Menu = AddMenu<UI::MainMenu>(root);
        auto widgets = AddPage(root, "Widgets", "Crossbow");
        auto lists = AddPage(root, "Lists", "Catapult", PageLook::Open);
        // The order matters from here on: BuildButtons dereferences Lists, and BuildLesson looks
        // through Menu for a button that BuildButtons makes, so the lesson comes last.
        Menu->StartPage = widgets.Page;
        Lists = lists.Page;
        // The tests pick the buttons by this order: Buttons[0] is No and Buttons[1] is Yes.
        Question =
            AddMessageDialog(root, "Question", {{DialogResult::No, "No"}, {DialogResult::Yes, "Yes", Look::Primary}});

        // The offset of 190 clears the other counter, which is 170 wide, and leaves a gap of 20.
        Counter(widgets.Corner, "icon_coin", At::Right(190, 0, 170, 44)).Text.Text = "12,450";
        Counter(widgets.Corner, "icon_diamond", At::Right(0, 0, 170, 44)).Text.Text = "36";
        BuildSettings(Column(widgets.Body, At::TopLeft(8, 8, 560, 300)));
        BuildOffer(Card(widgets.Body, At::TopRight(8, 8, 540, 280), true));
        Divider(widgets.Body, At::MiddleBand(-44, 16, 8));
        BuildButtons(widgets.Body);
        BuildLists(lists.Body);
        BuildLesson(root.AddChild("Lesson"));
    }

    void BuildSettings(Node column)
    {
        Volume = Slider(ControlRow(column, "Cannon"), At::Fill());
        Volume->SetValue(0.7f);
        Switch = Toggle(ControlRow(column, "Cooler"), At::Fill());
        Toggle(ControlRow(column, "Barrel"), At::Fill()).SetIsOn(true);
        Choice = Kit::Options(ControlRow(column, "SlowMotion"), At::Fill(), {"Giant1", "Hyena1", "Dragon3"});
    }

    /// A card with a label at its start. Gives the room at its end, for a control with At::Fill().
    static SceneObject& ControlRow(Node column, std::string_view key)
    {
        constexpr float ControlWidth = 260;
        constexpr float Margin = 12;
        UiImage& card = Card(column, At::Size(0, 64));
        // The label stops 260 + 2 * 12 = 284 short of the end. The control takes the stretch from
        // 12 to 272, so a margin of 12 stays on both of its sides.
        Label(card, key, At::Fill(20, 2, ControlWidth + 2 * Margin, 2), Style::Body.Start());
        return Group(card, "Control", At::RightBand(Margin, ControlWidth));
    }

    void BuildOffer(Node card)
    {
        Spinner(card, At::TopLeft(0, 0, 170, 170), "rays", 20);
        Icon(card, "icon_chest2", At::TopLeft(24, 24, 122, 122));
        Heading = Label(card, "Armor", At::TopRight(20, 16, 350, 40), Style::Heading.Start());
        Label(card, "ArmorDesc", At::TopRight(20, 60, 350, 96), Style::Paragraph);
        Bar(card, At::BottomBand(74, 26, 24)).SetFillAmount(0.6f);
        // With its last cell switched off, the bar shows the filled and the empty look side by
        // side.
        CellBar(card, At::BottomLeft(24, 30, 260, 20), 8).back()->SetEnabled(false);
        Amount(card, "icon_diamond", At::BottomRight(24, 20, 160, 40), Style::Number.End()).Text.Text = "125";
    }

    void BuildButtons(Node body)
    {
        auto& upper = Row(body, At::BottomBand(128, 72));
        // The tests and the lesson find this button by the name "Attack", and pressing it is their
        // way to the Lists page.
        Opens(Button(upper, "Attack", At::Size(240, 68), Look::Primary, "icon_battle"), *Lists);
        Button(upper, "Cancel", At::Size(190, 68));
        Button(upper, "MiniGun", At::Size(190, 68), Look::Gold);
        Button(upper, "No", At::Size(190, 68), Look::Danger);
        Button(upper, "OK", At::Size(190, 68), Look::Primary).Interactable = false;

        auto& lower = Row(body, At::BottomBand(20, 96), 24);
        PriceButton(lower, "Armor", At::Size(300, 68)).Price.Text = "4,500";
        PriceButton(lower, "Cooler", At::Size(190, 92), Look::Primary).Price.Text = "120,000";
        PriceButton(lower, {}, At::Size(160, 68), Look::Plain).Price.Text = "80";
        Badge(MenuButton(lower, "Wave", "icon_trophy", At::Size(80, 80)), "3");
        IconButton(lower, "icon_play", At::Size(72, 72), Look::Primary);
        KeyCap(lower, "Q", At::Size(30, 30));
    }

    void BuildLists(Node body)
    {
        Tabbed = Tabs(body, At::Fill(), {"Giant1", "Hyena1", "Dragon3"});
        // The rows go into the first tab alone; the other two tabs stay empty.
        auto& rows = ScrollList(*Tabbed->Tabs[0], At::Fill());
        // The keys are std::string because "Desc" is appended to them. A new key needs a second
        // text to match: "Cannon" also asks for "CannonDesc".
        for (const std::string key : {"Crossbow", "Catapult", "Cannon", "MachineGun", "MiniGun", "RailGun"}) {
            auto& row = Card(rows, At::Size(0, 92));
            Label(row, key, At::TopLeft(20, 8, 700, 40), Style::Heading.Start());
            Label(row, key + "Desc", At::BottomLeft(20, 10, 700, 32), Style::Small.Start());
            PriceButton(row, {}, At::Right(16, -2, 180, 68)).Price.Text = "900";
        }
    }

    // Gives the lesson a single page that points at the Attack button. The button's own rectangle
    // serves as the opening in the mask, so a press there both ends the lesson and opens the Lists
    // page.
    void BuildLesson(SceneObject& object)
    {
        AddCanvas(object, Order::Tutorial);
        Teacher = object.Add<Lesson>();
        Teacher->Mask = AddTutorialMask(object);
        auto& page = object.Add<UI::TutorialPage>();
        page.TargetButton = Find("Attack").Require<UiButton>();
        page.TargetMask = page.TargetButton->GetRect();
        page.Info = Plate(object, At::Fill()).GetObject();
        page.InfoTD = At::Center(0, 20, 560, 110).Placement;
        page.Text = Value(*page.Info, At::Fill(16), Style::Body.Wrapped());
        page.TextKey = "BarrelDesc";
        Teacher->Pages = {page};
    }

    SceneObject& Find(std::string_view name) const { return Menu->GetObject().RequireDescendant(name); }
    static Rect RectOf(Node element) { return RectTransform::Of(*element).ScreenRect(); }
    // Long enough for a page or dialog to finish its fade; the tests compare Alpha with exactly 0
    // and 1 afterwards.
    void Settle() { RunSeconds(0.25); }

    // Clicks and then waits for the fades. Use Click alone where the next input has to arrive
    // while something is still moving.
    void Press(Node element)
    {
        Click(RectOf(element).Center());
        Settle();
    }

    // Calling this again before the first question is answered queues or stacks a second one on
    // the same dialog. Without a response the answer goes unheard.
    void Ask(UI::Dialog::Response response = {})
    {
        Question->ShowDialog(Localization::GetText("Armor"), Localization::GetText("ArmorDesc"), SpriteOf("icon_armor"),
                             std::move(response));
        Settle();
    }

    Ref<UI::MainMenu> Menu;
    Ref<UI::MenuPage> Lists;
    Ref<UI::Dialog> Question;
    Ref<UiSlider> Volume;
    Ref<UiToggle> Switch;
    Ref<UI::OptionBox> Choice;
    Ref<UI::TabPanel> Tabbed;
    Ref<UiText> Heading;
    Ref<Lesson> Teacher;
};

TEST_F(KitTest, PagesAndDialogsStackAndGoBackByPointerAndKey)
{
    Press(Find("Attack"));
    ASSERT_EQ(Lists, Menu->TopPage());
    EXPECT_EQ(Menu->StartPage->Group()->Alpha, 0);
    Press(Lists->GetObject().RequireDescendant("Hyena1"));
    EXPECT_EQ(Tabbed->SelectedTab(), 1);

    std::vector<DialogResult> answers;
    Ask([&](DialogResult answer) { answers.push_back(answer); });
    Ask([&](DialogResult answer) { answers.push_back(answer); });
    // A page under a dialog stays visible, whereas a page under another page fades to 0, as
    // checked above.
    EXPECT_EQ(Lists->Group()->Alpha, 1);
    Press(Lists->GetObject().RequireDescendant("Back"));
    EXPECT_EQ(Lists, Menu->TopPage()) << "the dimmer lets a click through";

    // Click does not wait, so the press on No lands while the first question is leaving and must
    // not count. Escape then answers the second question with No. Each question has exactly one
    // answer, hence two entries.
    Click(RectOf(*Question->Buttons[1].Text).Center());
    Press(*Question->Buttons[0].Text);  // Too late: the dialog is already leaving.
    Tap(Key::Escape);
    Settle();
    EXPECT_EQ(answers, (std::vector{DialogResult::Yes, DialogResult::No}));

    Press(Lists->GetObject().RequireDescendant("Back"));
    EXPECT_EQ(Menu->StartPage, Menu->TopPage());
    EXPECT_EQ(Menu->StartPage->Group()->Alpha, 1);
    EXPECT_FALSE(Lists->GetObject().IsActive());
}

TEST_F(KitTest, PersianMirrorsEveryPictureAndChangesTheTexts)
{
    std::vector<std::pair<UiImage*, Rect>> english;
    // The rays are left out because they keep turning, so their rectangle changes with time.
    // Pictures inside horizontal rows are left out too; the Attack button stands for those below.
    for (UiImage* image : Menu->StartPage->GetObject().GetAllInChildren<UiImage>())
        if (!image->GetObject().GetInParents<HorizontalLayoutGroup>() && image->GetObject().Name != "rays")
            english.emplace_back(image, RectOf(*image));
    const float firstButton = RectOf(Find("Attack")).X;

    Localization::SetSelectedLanguage(Language::Persian);
    RunFrames(2);

    // In a mirrored layout the old distance from the left edge becomes the distance from the right
    // edge. On a screen 1000 wide, a picture that began at 100 must now end at 900.
    for (const auto& [image, rect] : english)
        EXPECT_NEAR(RectOf(*image).XMax(), Screen::Size().x - rect.X, 0.1f) << image->GetObject().Name;
    EXPECT_NEAR(RectOf(Find("Attack")).XMax(), Screen::Size().x - firstButton, 0.1f);
    EXPECT_EQ(Heading->Text, Localization::GetText("Armor"));
    // Guards the line above, which would also hold if the lookup still gave the English text.
    EXPECT_NE(Heading->Text, "Armour");
    EXPECT_EQ(Heading->Alignment, TextAnchor::MiddleRight);
}

TEST_F(KitTest, ControlsAnswerThePointerInTheDirectionOfReading)
{
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        // The English pass leaves index 2 behind, so both passes are put back to the same start.
        Choice->SetSelectedIndex(0);
        RunFrames();
        const bool isPersian = language == Language::Persian;

        // Near the left end of the slider: the lowest value in English, the highest in Persian.
        Click(RectOf(*Volume).Min() + Vector2(5, 30));
        EXPECT_EQ(Volume->Value(), isPersian ? 1 : 0);
        // The left arrow steps back in English, and from 0 it wraps round to 2, the last of three.
        // In Persian the same arrow steps forward to 1.
        Click(RectOf(*Choice).Min() + Vector2(30, 30));
        EXPECT_EQ(Choice->SelectedIndex(), isPersian ? 1 : 2);
        // The switch is not reset between passes: the first press turns it on and the second turns
        // it off, so the expectation depends on the order of the languages.
        Press(*Switch);
        EXPECT_EQ(Switch->IsOn(), !isPersian);
    }
}

class KitPictureTest : public KitTest {
protected:
    KitPictureTest() : KitTest(Display::Offscreen) {}

    /// Leaves a picture, and checks that no text runs out of its box.
    void Inspect(std::string_view name)
    {
        Snapshot().SavePng(PicturePath(fmt::format("kit-{}-{}", name, NameOf(Localization::SelectedLanguage()))));
        for (const UiText* text : Scenes::FindAll<UiText>())
            EXPECT_TRUE(text->Layout().Fits()) << text->Text;
    }
};

TEST_F(KitPictureTest, EverythingFitsInBothLanguages)
{
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        Settle();
        Inspect("widgets");
        Teacher->Show();
        Inspect("lesson");
        Press(Find("Attack"));
        // The press on the lesson's target has ended the lesson and has opened the Lists page for
        // the next picture.
        EXPECT_FALSE(UI::Tutorial::IsShowing());
        Inspect("lists");
        Ask();
        Inspect("dialog");
        // One Escape for the dialog and one for the Lists page, so that the second language starts
        // from the first page again.
        for (int stacked = 0; stacked < 2; ++stacked)
            Tap(Key::Escape);
    }
}

}  // namespace
}  // namespace Thalor::Content::Kit
