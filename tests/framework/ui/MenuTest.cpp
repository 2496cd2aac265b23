/*
 * Tests the menus' rules without looking at pixels: how pages and dialogs stack, queue, answer and
 * wait for one another, and how pausing, quitting and lessons fit in. The fixtures build a small
 * menu under Root, and tests move it on with calls, clicks, keys and simulated time. Answers
 * collects what dialogs report through Record, in order. Waits are often placed just before and
 * just after a delay, so changing a default duration in the framework can upset them.
 */
#include "UiTest.h"
#include "engine/audio/AudioListener.h"
#include "framework/core/Global.h"
#include "framework/ui/InOutPage.h"
#include "framework/ui/InfoDialog.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/PauseMenu.h"
#include "framework/ui/TutorialManager.h"

#include <set>

namespace Thalor::Framework::UI {
namespace {

using enum DialogResult;

class MenuTest : public UiTest {
protected:
    // The callback holds the fixture's this pointer and appends, so Answers shows the order of the
    // answers as well as how many there were.
    Dialog::Response Record()
    {
        return [this](DialogResult answer) { Answers.push_back(answer); };
    }

    template <class T = Dialog>
    T& AddDialog(std::string name)
    {
        T& dialog = AddPage<T>(Menu, std::move(name));
        // Tests with queued shows read this text to learn which request the dialog is currently
        // serving.
        dialog.Title = Put<UiText>(dialog.GetObject());
        return dialog;
    }

    // Declared before the menu, whose initialiser takes a reference to it.
    SceneObject& Blocker = Root.AddChild("Blocker");
    MenuManager& Menu = Root.Add<MenuManager>([this](MenuManager& menu) { menu.DialogBlockScreen = Blocker; });
    MenuPage& A = AddPage(Menu, "A");
    MenuPage& B = AddPage(Menu, "B");
    std::vector<DialogResult> Answers;
};

TEST_F(MenuTest, CoversAndUncoversPagesAndExitsBeforeTheLastIsHidden)
{
    int exits = 0;
    // An exit is counted only if A is still visible when the event comes, so the final count of 1
    // proves both that it came and that it came in time.
    Menu.Exit.Add([&] { exits += A.IsVisible(); });
    // With this set, a page's object is active only while nothing covers it. A keeps the default
    // and stays active under B, merely not interactable, while B is switched off under the dialog.
    B.VisibleOnTop = true;
    Menu.ShowPage(A);
    Menu.ShowPage(B);
    // A is not on top, so its request to go back changes nothing.
    A.Back();
    EXPECT_EQ(Menu.TopPage(), &B);
    EXPECT_TRUE(A.GetObject().IsActive() && !A.Group()->Interactable);

    Dialog& dialog = AddDialog("D");
    dialog.ShowDialog(Record());
    EXPECT_TRUE(B.IsVisible() && !B.GetObject().IsActive() && Blocker.IsActive());
    // The blocker must sit between the two containers: over the pages to stop their clicks, under
    // the dialogs to leave theirs alone.
    EXPECT_GT(Blocker.SiblingIndex(), A.GetObject().Parent()->SiblingIndex());
    EXPECT_LT(Blocker.SiblingIndex(), dialog.GetObject().Parent()->SiblingIndex());
    Menu.Back();
    EXPECT_EQ(Menu.TopDialog(), &dialog) << "it has no back result";
    dialog.Close(OK);
    EXPECT_TRUE(B.GetObject().IsActive() && !Blocker.IsActive());

    // The first step removes B, the second removes A and raises Exit, and the third finds an empty
    // menu and does nothing.
    for (int i = 0; i < 3; ++i)
        Menu.Back();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(A.IsVisible() || A.GetObject().IsActive());
}

/// Keeps its last page, as a main menu does.
class KeptMenu : public MenuManager {
public:
    KeptMenu() { NeverEmpty = true; }
};

TEST_F(MenuTest, BackOnAnEmptyMenuDoesNothingAndAKeptLastPageGivesWayOnlyToADialog)
{
    int exits = 0;
    Menu.Exit.Add([&] { ++exits; });
    Menu.Back();
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(Blocker.IsActive());

    auto& kept = Root.AddChild("Kept", [](SceneObject& object) { object.Add<RectTransform>(); }).Add<KeptMenu>();
    MenuPage& last = AddPage(kept, "Last");
    auto& question = AddPage<Dialog>(kept, "Question");
    question.BackResult = Cancel;
    kept.ShowPage(last);
    question.ShowDialog(Record());
    // The first step answers the question with Cancel. The second meets the last page, which
    // stays, so just one answer is recorded.
    kept.Back();
    kept.Back();
    EXPECT_EQ(Answers, std::vector{Cancel});
    EXPECT_EQ(kept.TopPage(), &last);
    EXPECT_TRUE(last.IsVisible() && last.Group()->Interactable);
}

TEST_F(MenuTest, ReportsMisuse)
{
    Dialog& lower = AddDialog("Lower");
    Dialog& upper = AddDialog("Upper");
    Menu.ShowPage(A);
    Menu.ShowPage(B);
    Menu.ShowDialog(lower);
    Menu.ShowDialog(upper);
    // Showing the top dialog again is only logged, while showing one that is buried in the stack
    // throws. The log lists each stack from the top down.
    Menu.ShowDialog(upper);
    EXPECT_EQ(Logs.Take(LogType::Error, "(Upper) is already in stack.(page stack: B/A/, dialog stack: Upper/Lower/)"),
              1);
    EXPECT_THROW(Menu.ShowDialog(lower), std::logic_error);

    // Both errors are logged, yet the page is still pushed. The messages print B/A/ because they
    // are written before the push, and the count afterwards is 3, with A in the stack twice.
    Menu.ShowPage(A);
    EXPECT_EQ(Logs.Take(LogType::Error, "can not show a page(A) when showing a dialog(Upper).(page stack: B/A/)"), 1);
    EXPECT_EQ(Logs.Take(LogType::Error, "This page(A) is already in stack.(page stack: B/A/)"), 1);
    EXPECT_EQ(Menu.PageStackCount(), 3);
}

TEST_F(MenuTest, QueuedShowsKeepTheirOrderAlsoWhenACallbackShowsTheDialogAgain)
{
    Dialog& dialog = AddDialog("D");
    dialog.BackResult = Cancel;
    int closes = 0;
    dialog.Closed.Add([&] { ++closes; });
    // This callback records nothing itself; it shows the dialog again while "2" and "3" are
    // already waiting.
    dialog.ShowDialog("1", "", [&](DialogResult) { dialog.ShowDialog("again", "", Record()); });
    dialog.ShowDialog("2", "", Record());
    dialog.ShowDialog("3", "", Record());

    std::string titles;
    for (const DialogResult answer : {OK, Yes, No}) {
        // The title is read before each close: "1" gets OK, "again" gets Yes and "2" gets No. The
        // request made inside the callback therefore comes ahead of the two that were queued
        // before it.
        titles += dialog.Title->Text + " ";
        dialog.Close(answer);
    }
    EXPECT_EQ(titles + dialog.Title->Text, "1 again 2 3");
    Menu.Back();
    EXPECT_EQ(Answers, (std::vector{Yes, No, Cancel}));
    // The dialog is answered four times, but Closed is raised only three times.
    EXPECT_EQ(closes, 3);
}

TEST_F(MenuTest, LinksRelabelButtonsAndTheRestGetTheirFirstLabel)
{
    Dialog& dialog = AddDialog("D");
    for (const DialogResult link : {Yes, No}) {
        dialog.Buttons.push_back({link, Put<UiText>(dialog.GetObject())});
        // Set before the first show, so that this is the label a button returns to when a later
        // show has no link for it.
        dialog.Buttons.back().Text->Text = "-";
    }
    const auto labelsWith = [&](Dialog::TextLinks links) {
        dialog.ShowDialog(nullptr, std::move(links));
        dialog.Close(OK);
        return dialog.Buttons[0].Text->Text + dialog.Buttons[1].Text->Text;
    };
    EXPECT_EQ(labelsWith({{"y", Yes}}), "y-");
    // The Yes button is back at "-" because this show links only No. An empty list, as in the next
    // call, leaves all labels as they were and does not reset them.
    EXPECT_EQ(labelsWith({{"n", No}}), "-n");
    EXPECT_EQ(labelsWith({}), "-n");
}

TEST_F(MenuTest, ADelayedPageThatIsShownAgainWhileLeavingEndsUpVisible)
{
    auto& page = AddPage<InOutPage>(Menu, "Slow");
    Menu.ShowPage(page);
    RunSeconds(0.9);
    // While it is coming in, the page's object is already active but IsVisible is still false.
    EXPECT_TRUE(page.GetObject().IsActive() && !page.IsVisible());
    RunSeconds(0.2);
    Menu.Back();
    RunSeconds(0.5);
    // The page is shown again halfway through leaving. Waiting 1.1 seconds gives the earlier hide
    // time to fall due, and it must not switch the page off.
    Menu.ShowPage(page);
    RunSeconds(1.1);
    EXPECT_TRUE(page.GetObject().IsActive() && page.IsVisible() && page.Group()->Interactable);
}

TEST_F(MenuTest, ADelayedDialogAnswersEachShowOnceAfterItsOutDelay)
{
    auto& dialog = AddDialog<InOutDialog>("D");
    dialog.ShowDialog("1", "", Record());
    dialog.Close(Yes);  // Before it has even come in.
    dialog.ShowDialog("2", "", Record());
    RunSeconds(0.9);
    // The answer Yes was given at once, but it is held back until the out delay has passed.
    EXPECT_TRUE(Answers.empty());
    RunSeconds(1.3);
    EXPECT_EQ(dialog.Title->Text, "2");

    dialog.Close(No);
    // Shown again during the out delay and without a callback: the pending No must still be
    // delivered, once, and no third answer may appear.
    Menu.ShowDialog(dialog);
    RunSeconds(1.1);
    EXPECT_EQ(Answers, (std::vector{Yes, No}));
    EXPECT_TRUE(dialog.GetObject().IsActive() && dialog.IsVisible());
}

TEST_F(MenuTest, PopUpsComeOneAtATimeAsTheyFallDueAndGoOnAfterTheBackKey)
{
    using enum InfoDialog::DialogSize;
    Dialog& dialog = AddDialog("D");
    dialog.BackResult = OK;
    // Requests may be made before any service exists; they wait until one is spawned. The large
    // one is lost because the service below is given only a small dialog.
    InfoDialog::Show("late", "", Small, 2);
    InfoDialog::Show("dropped", "", Large);
    InfoDialog::Show("early", "", Small);
    Spawn<InfoDialog>([&](InfoDialog& service) { service.SmallDialog = dialog; });
    Spawn<InfoDialog>();
    EXPECT_EQ(Logs.Take(LogType::Warning, "Multiple insance"), 1);

    RunSeconds(0.9);
    EXPECT_FALSE(dialog.IsVisible());
    // After 2.9 seconds "late" has passed its delay of 2 as well, but it has to wait until "early"
    // is closed.
    RunSeconds(2);
    EXPECT_EQ(dialog.Title->Text, "early");
    Menu.Back();
    RunFrames();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.Title->Text, "late");
}

TEST_F(UiTest, TheMainMenuFadesInAndQuitsOnlyOnAQuickSecondBackPress)
{
    auto& menu = Root.Add<MainMenu>();
    menu.StartPage = AddPage(menu, "Start");
    menu.Fading = Spawn<Fading>();
    MenuPage& other = AddPage(menu, "Other");
    menu.LayoutBuildPages = {other};
    RunSeconds(0.4);
    EXPECT_EQ(menu.Fading->Alpha(), 1);
    EXPECT_FALSE(other.GetObject().IsActive());
    RunSeconds(2.2);

    menu.ShowPage(other);
    // The first press returns from the other page and does not count towards quitting. The second
    // is the first on the start page, and the third comes half a second later, too late to pair
    // with it, so it starts a new count.
    Tap(Key::Escape);
    Tap(Key::Escape);
    RunSeconds(0.5);
    Tap(Key::Escape);
    EXPECT_EQ(menu.StartPage, menu.TopPage());
    EXPECT_EQ(menu.Fading->Alpha(), 0);

    // This follows the last press at once and so makes the pair. Quitting waits for the fade: the
    // screen is fully covered before the application is told to quit.
    Tap(Key::Escape);
    RunSeconds(2.3);
    EXPECT_EQ(menu.Fading->Alpha(), 1);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(RunUntil(Application::IsQuitting, 0.3));
}

TEST_F(UiTest, ThePauseMenuStopsAndRestoresTimeAndSound)
{
    auto& menu = Root.Add<PauseMenu>();
    menu.StartPage = AddPage(menu, "Pause");
    menu.PauseTime = true;
    Time::SetScale(0.5f);
    // During a cut scene neither Escape nor a loss of focus opens the menu, but a pause of the
    // application does.
    Global::CutSceneEnable = true;
    Tap(Key::Escape);
    menu.OnApplicationFocus(false);
    EXPECT_FALSE(menu.IsVisible());

    menu.OnApplicationPause(true);
    // Getting the focus back does not resume the game; that takes a key press.
    menu.OnApplicationFocus(true);
    EXPECT_TRUE(Global::IsGamePaused && AudioListener::IsPaused() && Time::Scale() == 0);
    Tap(Key::Escape);
    EXPECT_FALSE(Global::IsGamePaused || AudioListener::IsPaused() || menu.IsVisible());
    // The scale from before the pause comes back, 0.5 and not simply 1.
    EXPECT_EQ(Time::Scale(), 0.5f);

    // Out of the cut scene, the device's menu key does what Escape does.
    Global::CutSceneEnable = false;
    Tap(Key::Menu);
    EXPECT_TRUE(menu.IsVisible() && Global::IsGamePaused);
    Tap(Key::Menu);
    EXPECT_FALSE(menu.IsVisible() || Global::IsGamePaused);

    // The newcomer removes itself within a frame, which the Ref shows by becoming empty, and the
    // first menu stays the instance.
    const Ref<PauseMenu> second = Spawn<PauseMenu>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(PauseMenu::Instance(), &menu);
}

class Lesson : public Tutorial {
public:
    bool IsAvailable() override { return true; }
};

// Keeps the record of viewed lessons in memory, so a test can fill it beforehand and read it
// afterwards.
class Lessons : public TutorialManager {
public:
    std::set<int> Seen;

    void SetAsViewed(int id) override { Seen.insert(id); }
    bool IsViewed(int id) override { return Seen.contains(id); }
};

class TutorialTest : public MenuTest {
protected:
    // The parent decides who runs the lesson: a manager takes those below its own object, and one
    // put directly under Root is shown by hand. Each page gets its own Info child, whose active
    // state tells which page is on.
    Lesson& AddLesson(SceneObject& parent, int id, int pages = 1)
    {
        auto& lesson = parent.AddChild("Lesson").Add<Lesson>();
        lesson.Id = id;
        lesson.Mask = Mask;
        for (int i = 0; i < pages; ++i) {
            lesson.Pages.emplace_back(lesson.GetObject().Add<TutorialPage>());
            lesson.Pages.back()->Info = lesson.GetObject().AddChild("Info");
        }
        return lesson;
    }

    // The target touches the left edge of the screen, so the mask has nothing to cover on that
    // side and its "Left" part is switched off.
    UiButton& Target = Put<UiButton>(Root, {0, 100, 200, 80});
    UiButton& Other = Put<UiButton>(Root, {600, 100, 200, 80});
    RectMask& Mask = Root.AddChild("Mask").Add<RectMask>();
};

TEST_F(TutorialTest, MasksTheScreenAndAdvancesByButtonByTouchAndByTime)
{
    int strayClicks = 0;
    Other.Clicked.Add([&] { ++strayClicks; });
    Lesson& lesson = AddLesson(Root, 1, 4);
    lesson.TimeScale = 0.1f;
    lesson.Pages[0]->TargetButton = Target;
    lesson.Pages[0]->TargetMask = lesson.Pages[1]->TargetMask = Target.GetRect();
    lesson.Pages[2]->MinDuration = 0.5f;
    const auto isOn = [&](int page) { return lesson.Pages[page]->Info->IsActive(); };

    lesson.Show();
    EXPECT_EQ(Mask.MaskedRect(), (Rect{0, 100, 200, 80}));
    EXPECT_FALSE(Mask.GetObject().FindChild("Left")->IsActive());
    Click({700, 140});
    // Six seconds is longer than a page without a target lasts, so a page with one waits for its
    // button however long that takes.
    RunSeconds(6);
    EXPECT_TRUE(isOn(0) && strayClicks == 0);
    Click({100, 140});

    // The mask follows the moved target. A click at the old place is now outside the hole and is
    // ignored, and one at the new place moves the lesson on.
    Target.GetRect().SetAnchoredPosition({400, 400});
    RunSeconds(0.3);
    Click({100, 140});
    EXPECT_TRUE(isOn(1) && !isOn(0));
    Click({400, 400});

    // Pressed before the page's MinDuration of 0.5 has passed, so it is ignored. The same key
    // works after the wait.
    Tap(Key::Space);
    RunSeconds(0.5);
    EXPECT_TRUE(isOn(2));
    Tap(Key::Space);
    // The last page ends by itself between 4.8 and 5.1 seconds. The lesson's time scale of 0.1
    // does not stretch that limit, and the scale returns to 1 at the end.
    RunSeconds(4.8);
    EXPECT_TRUE(isOn(3) && Time::Scale() == 0.1f);
    RunSeconds(0.3);
    EXPECT_FALSE(Tutorial::IsShowing());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, AHighlightEndsOnlyOnATouchThatBeginsInsideIt)
{
    Lesson& lesson = AddLesson(Root, 1, 2);
    lesson.Pages[0]->TargetMask = Target.GetRect();
    lesson.Show();
    // This touch ends inside the highlight but begins outside it, so it does not count. The wait
    // after it shows that a highlight without a button does not run out either.
    Drag({700, 140}, {100, 140});
    RunSeconds(6);
    EXPECT_TRUE(lesson.Pages[0]->Info->IsActive());
    Click({100, 140});
    EXPECT_TRUE(lesson.Pages[1]->Info->IsActive());
}

TEST_F(TutorialTest, TheManagerMarksALessonOnlyWhenItReallyStarts)
{
    Lesson& foreign = AddLesson(Root, 9);
    SceneObject& holder = Root.AddChild("Lessons");
    const Lesson& seen = AddLesson(holder, 1);
    AddLesson(holder, 2).Pages[0]->MaxDuration = 0.5f;
    AddLesson(holder, 3).StartPage = B;
    // Added after its lessons, so they are in place when it starts. Lesson 1 is already marked as
    // viewed and is switched off straight away.
    auto& manager = holder.Add<Lessons>([](Lessons& lessons) { lessons.Seen = {1}; });
    EXPECT_FALSE(seen.GetObject().IsActive());

    foreign.Show();
    RunSeconds(1);
    // Lesson 2 is ready but must wait while another lesson is showing, and waiting does not mark
    // it.
    EXPECT_EQ(manager.Seen, std::set{1});
    // Destroying a lesson that is showing frees the screen. Lesson 2 then starts and is marked,
    // but lesson 3 is not, since its page B is not shown yet.
    foreign.GetObject().Destroy();
    RunSeconds(2);
    EXPECT_EQ(manager.Seen, (std::set{1, 2}));

    Menu.ShowPage(B);
    AddDialog("D").ShowDialog(nullptr);
    RunSeconds(0.5);
    // Even a direct request does not start lesson 3 while a dialog covers its page; it starts once
    // the dialog is closed.
    manager.ShowIfAvailable();
    RunSeconds(1);
    EXPECT_FALSE(Tutorial::IsShowing() || manager.IsViewed(3));
    static_cast<Dialog*>(Menu.TopDialog())->Close(OK);
    RunSeconds(0.3);
    EXPECT_TRUE(Tutorial::IsShowing() && manager.IsViewed(3));
}

/// The screen asks one thing at a time, and what reserved it first asks first.
TEST_F(TutorialTest, DialogsAndLessonsWaitForEachOtherAndAReservationGoesFirst)
{
    using enum InfoDialog::DialogSize;
    Dialog& question = AddDialog("Question");
    Dialog& other = AddDialog("Other");
    Spawn<InfoDialog>([&](InfoDialog& service) { service.SmallDialog = other; });
    const Component& asker = Put<UiText>(Root);
    MenuManager::Reserve(asker);
    Menu.ShowPage(A);
    SceneObject& holder = Root.AddChild("Lessons");
    Lesson& lesson = AddLesson(holder, 1);
    lesson.StartPage = A;
    lesson.Pages[0]->MaxDuration = 1;
    auto& manager = holder.Add<Lessons>();
    // Counts the lesson and both dialogs together, so a result above 1 means that two of them are
    // on screen at once.
    const auto onScreen = [&] { return int(Tutorial::IsShowing()) + question.IsVisible() + other.IsVisible(); };

    RunSeconds(1);
    EXPECT_FALSE(Tutorial::IsShowing()) << "the screen is reserved";
    // The holder of the first reservation is not held up by itself.
    EXPECT_FALSE(MenuManager::IsReservedBefore(&asker));
    // Asked before the reservation is released, so the question gets the screen ahead of the
    // waiting lesson.
    question.ShowDialog("first", "", Record());
    MenuManager::Release(asker);
    RunSeconds(2);
    EXPECT_TRUE(question.IsVisible() && onScreen() == 1);

    question.Close(No);
    RunSeconds(0.3);
    EXPECT_TRUE(Tutorial::IsShowing() && manager.IsViewed(1) && onScreen() == 1);
    // Both requests arrive while the lesson is running. Neither may show, and the empty dialog
    // stack proves that the question has not even been pushed.
    question.ShowDialog("second", "", Record());
    InfoDialog::Show("pop-up", "", Small);
    RunFrames();
    EXPECT_EQ(onScreen(), 1);
    EXPECT_EQ(Menu.TopDialog(), nullptr);

    // The lesson's single page lasts 1 second, so by now it has ended and the question has taken
    // its turn. The pop-up still waits until the question is answered.
    RunSeconds(1.2);
    EXPECT_TRUE(!Tutorial::IsShowing() && question.IsVisible() && onScreen() == 1);
    EXPECT_EQ(question.Title->Text, "second");
    question.Close(Yes);
    RunFrames(2);
    EXPECT_TRUE(other.IsVisible() && onScreen() == 1);
    EXPECT_EQ(other.Title->Text, "pop-up");
    EXPECT_EQ(Answers, (std::vector{No, Yes}));
}

}  // namespace
}  // namespace Thalor::Framework::UI
