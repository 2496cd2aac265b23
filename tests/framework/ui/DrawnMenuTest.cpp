// Menus, a lesson and a change of language, driven by clicks and keys alone and drawn for people to look at.

#include "UiTest.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/LocalizedText.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/RectMask.h"
#include "framework/ui/RtlTransform.h"
#include "framework/ui/Tutorial.h"
#include "framework/ui/TutorialPage.h"

namespace Thalor::Framework::UI {
namespace {

const Color HomeColor{0.15f, 0.3f, 0.6f, 1};
const Color SettingsColor{0.2f, 0.5f, 0.25f, 1};
const Color ButtonColor{0.9f, 0.6f, 0.1f, 1};
const Color DialogColor{0.75f, 0.75f, 0.75f, 1};

// The areas are chosen so that clicks and pixel checks do not meet by accident. The buttons span x
// 40 to 360 and 400 to 720, both at y 40 to 140, while the dialog starts at y 200 and leaves the
// second button's place to the blocker.
constexpr Rect FirstButton{40, 40, 320, 100};
constexpr Rect SecondButton{400, 40, 320, 100};
constexpr Rect DialogBox{340, 200, 600, 320};

class PlainLesson : public Tutorial {
public:
    bool IsAvailable() override { return true; }
};

class DrawnMenuTest : public UiTest {
protected:
    DrawnMenuTest() : UiTest(Display::Offscreen)
    {
        // The selected language is static and one of the tests switches it to Persian, so each
        // test begins by choosing English.
        Localization::SetSelectedLanguage(Language::English);
        // Black at 0.6 lets 0.4 of the page's colour through, the factor used for the dimmed pixel
        // in the dialog test.
        Blocker.Add<UiImage>().Color = Color(0, 0, 0, 0.6f);
        Blocker.SetActive(false);
        Quit.BackResult = DialogResult::Cancel;
        // The title takes y 440 to 500 of the box, which leaves its lower part plain for a pixel
        // check.
        Quit.Title = Label(Quit.GetObject(), {DialogBox.X, DialogBox.YMax() - 80, DialogBox.Width, 60}, "Quit?");
        Quit.GetObject().SetActive(false);
        Continue.Clicked.Add([this] { Menu.ShowPage(Settings); });
        QuitButton.Clicked.Add(
            [this] { Quit.ShowDialog("Quit?", "", [this](DialogResult answer) { Answer = answer; }); });
        Menu.StartPage = Home;
    }

    template <class T = MenuPage>
    T& AddColouredPage(std::string name, Color color, const Rect& area = {0, 0, 1280, 720})
    {
        T& page = AddPage<T>(Menu, std::move(name));
        // The background goes in first, so that the buttons and labels put on the page afterwards
        // lie over it.
        Put<UiImage>(page.GetObject(), area).Color = color;
        return page;
    }

    static UiText& Label(SceneObject& parent, const Rect& area, std::string text)
    {
        auto& label = Put<UiText>(parent, area);
        label.Text = std::move(text);
        label.FontSize = 40;
        label.Alignment = TextAnchor::MiddleCenter;
        label.Color = Color::Black;
        return label;
    }

    /// A button whose words follow the language, and which changes sides with the reading direction.
    static UiButton& AddButton(SceneObject& page, const Rect& area, std::string key)
    {
        auto& button = Put<UiButton>(page, area);
        button.GetObject().Add<UiImage>().Color = ButtonColor;
        auto& mirror = button.GetObject().Add<RtlTransform>();
        // Read after Put has placed the button, because both layouts are derived from the
        // rectangle it has at this moment.
        mirror.LtrData = TransformData::Of(button.GetRect());
        mirror.RtlData = mirror.LtrData.Mirrored();
        auto& words = Label(button.GetObject(), {}, "");
        // The label is stretched over the whole button, so the words travel with it when it
        // changes sides.
        RectTransform::Of(words.GetObject()).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(words.GetObject()).SetOffsets({0, 0}, {0, 0});
        words.GetObject().Add<LocalizedText>().Key = std::move(key);
        return button;
    }

    Bitmap Shoot(std::string_view name)
    {
        // The picture saved for people is also the one returned, so the pixel checks judge exactly
        // what they see.
        Bitmap screen = Snapshot();
        screen.SavePng(PicturePath(name));
        return screen;
    }

    static Color At(const Bitmap& screen, Vector2 point) { return screen.Pixel(int(point.x), int(point.y)); }
    /// Buttons are drawn a little darker than their images while the pointer is away.
    static bool IsNear(Color a, Color b)
    {
        // Alpha is ignored and each channel may differ by less than 0.1. That still tells the
        // pages apart: the home and settings blues are 0.6 and 0.25. It also tells a page from its
        // dimmed self, where the settings green falls from 0.5 to 0.2.
        return std::abs(a.R - b.R) < 0.1f && std::abs(a.G - b.G) < 0.1f && std::abs(a.B - b.B) < 0.1f;
    }

    // The order of these members matters, since they are initialised from top to bottom: the menu
    // takes the blocker, the pages need the menu, and each button needs its page.
    SceneObject& Blocker = Root.AddChild("Blocker");
    MainMenu& Menu = Root.Add<MainMenu>([this](MainMenu& menu) { menu.DialogBlockScreen = Blocker; });
    MenuPage& Home = AddColouredPage("Home", HomeColor);
    UiButton& Continue = AddButton(Home.GetObject(), FirstButton, "Continue");
    MenuPage& Settings = AddColouredPage("Settings", SettingsColor);
    UiButton& QuitButton = AddButton(Settings.GetObject(), SecondButton, "Quit");
    Dialog& Quit = AddColouredPage<Dialog>("QuitDialog", DialogColor, DialogBox);
    DialogResult Answer = DialogResult::None;
};

TEST_F(DrawnMenuTest, PagesAndADialogStackByClicksAndGoBackByTheBackKey)
{
    // This point lies right of the dialog, which ends at x 940, and above it, as it ends at y 520.
    // It shows the page, dimmed or not, in every picture.
    const Vector2 empty{1000, 600};
    EXPECT_TRUE(IsNear(At(Shoot("menu-home"), empty), HomeColor));

    Click(FirstButton.Center());
    const Bitmap settings = Shoot("menu-settings");
    EXPECT_EQ(Menu.TopPage(), &Settings);
    EXPECT_TRUE(IsNear(At(settings, empty), SettingsColor));

    Click(SecondButton.Center());
    const Bitmap asked = Shoot("menu-dialog");
    EXPECT_EQ(Menu.TopDialog(), &Quit);
    // The centre is (640, 360), so this reads (640, 260), well away from the title's letters.
    EXPECT_TRUE(IsNear(At(asked, DialogBox.Center() - Vector2(0, 100)), DialogColor));
    EXPECT_TRUE(IsNear(At(asked, empty), SettingsColor * 0.4f)) << "the page is dimmed behind the dialog";

    // The same point opened the dialog a moment ago, but now the blocker lies over the button.
    Click(SecondButton.Center());
    EXPECT_EQ(Menu.TopDialog(), &Quit) << "the dialog takes every click";
    // The first press closes only the dialog, answering with its BackResult. It takes the second
    // press, further down, to leave the settings page.
    Tap(Key::Escape);
    EXPECT_EQ(Answer, DialogResult::Cancel);
    EXPECT_TRUE(IsNear(At(Shoot("menu-dialog-closed"), empty), SettingsColor));

    Tap(Key::Escape);
    EXPECT_EQ(Menu.TopPage(), &Home);
    EXPECT_TRUE(IsNear(At(Shoot("menu-back"), empty), HomeColor));
}

TEST_F(DrawnMenuTest, ALessonMasksAllButItsButtonAndGoesOnWhenThatIsPressed)
{
    // The rectangle over the target is fully transparent, so the button keeps its own colour while
    // the rest of the screen is darkened.
    auto& mask = Root.AddChild("Mask").Add<RectMask>([](RectMask& made) { made.RectColor = Color(1, 1, 1, 0); });
    auto& lesson = Root.AddChild("Lesson").Add<PlainLesson>();
    lesson.Mask = mask;
    const std::array<std::string_view, 2> words{"Press Continue", "Well done"};
    for (const std::string_view text : words) {
        auto& page = lesson.GetObject().Add<TutorialPage>();
        page.Info = lesson.GetObject().AddChild("Info");
        Label(*page.Info, {400, 400, 800, 100}, std::string(text)).Color = Color::White;
        // Far longer than the test runs, so a page can only change because of a click.
        page.MaxDuration = 30;
        lesson.Pages.emplace_back(page);
    }
    lesson.Pages[0]->TargetButton = Continue;
    lesson.Pages[0]->TargetMask = Continue.GetRect();

    lesson.Show();
    const Bitmap masked = Shoot("tutorial-mask");
    EXPECT_TRUE(IsNear(At(masked, {1000, 600}), HomeColor * 0.5f));
    // Five units in from the corner, at (45, 45), the button's image is read and not its centred
    // words.
    EXPECT_TRUE(IsNear(At(masked, FirstButton.Min() + Vector2(5)), ButtonColor));
    EXPECT_TRUE(lesson.Pages[0]->Info->IsActive());

    Click({1000, 100});
    EXPECT_TRUE(lesson.Pages[0]->Info->IsActive()) << "a click beside the hole is not the lesson's";
    // One click has to do two things: move the lesson on and reach the button's own handler, which
    // opens the settings page.
    Click(FirstButton.Center());
    RunSeconds(0.5);
    Shoot("tutorial-next");
    EXPECT_TRUE(lesson.Pages[1]->Info->IsActive() && !lesson.Pages[0]->Info->IsActive());
    EXPECT_EQ(Menu.TopPage(), &Settings) << "the button itself works as well";
}

TEST_F(DrawnMenuTest, PersianMirrorsThePageAndChangesItsWords)
{
    // This button gets no RtlTransform, so it stays in place when the language changes.
    auto& flag = Put<UiButton>(Home.GetObject(), {1100, 600, 140, 80});
    flag.GetObject().Add<UiImage>().Color = Color::White;
    flag.Clicked.Add([] { Localization::SetSelectedLanguage(Language::Persian); });
    const UiText& words = *Continue.GetObject().GetInChildren<UiText>();

    const Bitmap english = Shoot("page-english");
    // A copy is needed because words refers to the live label, whose text changes in place.
    const std::string englishWords = words.Text;
    EXPECT_EQ(englishWords, "Continue");
    EXPECT_TRUE(IsNear(At(english, FirstButton.Min() + Vector2(5)), ButtonColor));

    Click({1170, 640});
    const Bitmap persian = Shoot("page-persian");
    EXPECT_NE(words.Text, englishWords);
    EXPECT_FALSE(words.Text.empty());
    // The button ends at x 360, so its mirror image starts at 1280 - 360 = 920 and this point is
    // (925, 45). The old corner at (45, 45) must then show the bare page.
    const Vector2 mirrored{1280 - FirstButton.XMax() + 5, FirstButton.Y + 5};
    EXPECT_TRUE(IsNear(At(persian, mirrored), ButtonColor));
    EXPECT_TRUE(IsNear(At(persian, FirstButton.Min() + Vector2(5)), HomeColor));
}

}  // namespace
}  // namespace Thalor::Framework::UI
