/*
 * Runs the game frame by frame and turns what a scenario asks for into mouse and key events. Waits
 * come down to Frame, and their deadlines are compared with Time::RealNow between frames. A click
 * by path goes through PressOnUntil, which calls Dismiss for whatever interrupts; Dismiss answers
 * by clicking a widget it already has, so the two do not call each other in circles. Input is
 * injected first and acted on by a later frame, which is why Tap runs frames after each event.
 */
#include "playtest/Driver.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiButton.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "framework/core/scenes/Fading.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/Tutorial.h"

#include <fmt/ranges.h>
#include <thread>

namespace Thalor::Playtest {

using namespace Framework;

namespace {

// Seconds.
constexpr double GlanceInterval = 0.1;
// A dialog met in PressOnUntil stays up for about two of these, one waited there and one in
// Dismiss.
constexpr double ReadingTime = 0.8;
constexpr double PressTime = 0.05;

/// Does nothing in any scene, but ends a lesson's page that takes any key.
constexpr Key IdleKey = Key::Return;

// Works from the last name backwards. The object itself must bear the last part, and some
// ancestor, not necessarily the parent, must match the rest: "Results/Continue" fits a Continue at
// any depth below a Results.
bool Matches(const SceneObject& object, std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (slash == path.npos)
        return object.Name == path;
    if (object.Name != path.substr(slash + 1))
        return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (Matches(*above, path.substr(0, slash)))
            return true;
    return false;
}

/// Looks at the active objects on every canvas.
SceneObject* FindElement(const std::function<bool(const SceneObject&)>& isWanted)
{
    for (const RectTransform* element : Scenes::FindAll<RectTransform>())
        if (isWanted(element->GetObject()))
            return &element->GetObject();
    return nullptr;
}

Vector2 MiddleOf(const SceneObject& element)
{
    return element.Require<RectTransform>().ScreenRect().Center();
}

// A fade counts only while its alpha is above zero, its graphic is a direct child of the fading
// object, and that object carries a canvas itself. Other fades do not hold up WaitForScene.
bool IsCovered()
{
    return std::ranges::any_of(Scenes::FindAll<Fading>(), [](const Fading* fading) {
        const UiGraphic* cover = fading->UIElement.Get();
        return cover && fading->Alpha() > 0 && cover->GetObject().Parent() == &fading->GetObject() &&
               fading->GetObject().Get<Canvas>();
    });
}

// With several menu managers the last one found with a dialog wins; null when none has one.
UI::MenuPage* OpenDialog()
{
    UI::MenuPage* found = nullptr;
    for (const UI::MenuManager* menu : Scenes::FindAll<UI::MenuManager>())
        found = menu->TopDialog() ? menu->TopDialog() : found;
    return found;
}

/// What asks for the player's attention on the screen: each dialog in view, and the lesson.
std::vector<std::string> AskingNow()
{
    std::vector<std::string> asking;
    if (UI::Tutorial::IsShowing())
        asking.push_back("lesson " + UI::Tutorial::ShowingPage()->GetObject().Parent()->Name);
    for (const UI::Dialog* dialog : Scenes::FindAll<UI::Dialog>())
        asking.push_back(dialog->GetObject().Name);
    // The results' request for a rating is a panel of its own.
    if (const SceneObject* rating = Driver::Find("RateDialog"))
        asking.push_back(rating->Name);
    return asking;
}

// Summed over the managers, so that AnswerLesson can compare the count before and after a click
// and tell whether a page was opened.
size_t OpenPages()
{
    size_t count = 0;
    for (const UI::MenuManager* menu : Scenes::FindAll<UI::MenuManager>())
        count += menu->PageStackCount();
    return count;
}

/// The higher, the sooner a player who wants to get on would press it.
int AppealOf(const UiButton* button)
{
    // A plain button scores 1, a dialog's button 2, and one that answers Yes 0. Between Yes and No
    // the No is pressed, and Yes only when nothing else can be clicked.
    const auto* answer = button->GetObject().Get<UI::DialogButton>();
    if (!answer)
        return 1;
    return answer->Result == UI::DialogResult::Yes ? 0 : 2;
}

}  // namespace

void Expect(bool holds, std::string_view expectation)
{
    if (!holds)
        throw GoalMissed(
            fmt::format("expected {} ({:.1f} s, scene \"{}\")", expectation, Time::RealNow(), Scenes::Active().Name()));
}

Driver::Driver(Runtime& runtime, std::filesystem::path pictures, int drawEvery, int screenshotsBefore)
    : m_Runtime(runtime), m_Pictures(std::move(pictures)), m_DrawEvery(drawEvery), m_ScreenshotCount(screenshotsBefore)
{
    // Drawing stays off between frames; Frame and Screenshot lift the suspension for a single
    // frame and put it back.
    Screen::SuspendDrawing(true);
}

void Driver::Frame()
{
    // Asked before the frame, so a game that quit during the last one ends the run here with
    // GoalMissed.
    Expect(!Application::IsQuitting(), "the game to keep running");
    // With 3, frames 3, 6 and 9 are drawn. The test for 0 must come first, as it also keeps the
    // remainder from dividing by zero.
    const bool isDrawn = m_DrawEvery > 0 && ++m_FrameCount % m_DrawEvery == 0;
    if (isDrawn)
        Screen::SuspendDrawing(false);
    m_Runtime.RunFrame();
    // A screenshot's frame is read after this, which a suspension does not prevent.
    if (isDrawn)
        Screen::SuspendDrawing(true);
    FrameEnded.Raise();
    // A server answers by the wall clock, which the virtual one would leave far behind.
    if (HttpClient::Get().IsBusy())
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::RealDelta()));
}

void Driver::Wait(double seconds)
{
    // The time is compared before each frame, so a wait of 0 seconds runs none.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;)
        Frame();
}

void Driver::WaitUntil(std::string_view expectation, const Condition& condition, double seconds)
{
    // The condition is asked before the deadline: one that holds already returns without running a
    // frame, and one that comes true during the last glance still counts. Between glances it is
    // not asked, so a state that lasts less than 0.1 seconds can be missed.
    for (const double end = Time::RealNow() + seconds; !condition(); Wait(GlanceInterval))
        Expect(Time::RealNow() < end, expectation);
}

void Driver::WaitForScene(std::string_view name, double seconds)
{
    const std::string expectation = fmt::format("the scene \"{}\"", name);
    WaitUntil(
        expectation, [&] { return IsIn(name); }, seconds);
    // A cover is drawn in its scene's first frame.
    Frame();
    // This wait has the default patience of its own, whatever was given for the scene.
    WaitUntil(expectation + " to come into view", [] { return !IsCovered(); });
}

void Driver::PressOnUntil(std::string_view expectation, const Condition& condition, double seconds)
{
    for (const double end = Time::RealNow() + seconds; !condition();) {
        Expect(Time::RealNow() < end, expectation);
        // What is waited for may be part of a dialog that is still opening.
        const bool wasInterrupted = IsInterrupted();
        Wait(wasInterrupted ? ReadingTime : GlanceInterval);
        // Asked again after the pause, because the button waited for may belong to the dialog
        // itself, and Dismiss could answer that dialog with another button.
        if (wasInterrupted && !condition())
            Dismiss();
    }
}

bool Driver::IsIn(std::string_view scene)
{
    return Scenes::Active().Name() == scene;
}

bool Driver::IsShown(const Component* screen)
{
    return screen && screen->GetObject().IsActiveInHierarchy();
}

SceneObject* Driver::Find(std::string_view path)
{
    return FindElement([&](const SceneObject& element) { return Matches(element, path); });
}

// Passes over matches that can not be clicked, so among elements of one name it may give a later
// one than Find does.
SceneObject* Driver::FindClickable(std::string_view path)
{
    return FindElement([&](const SceneObject& element) { return Matches(element, path) && CanClick(element); });
}

bool Driver::CanClick(const SceneObject& widget)
{
    const auto* target = widget.Get<PointerTarget>();
    if (!target || !target->IsInteractive() || Input::IsMouseCaptured())
        return false;
    const SceneObject* topmost = Canvas::ElementAt(MiddleOf(widget));
    // The topmost element may be a label on the button, so what is compared is the target that it
    // belongs to.
    return topmost && topmost->GetInParents<PointerTarget>() == target;
}

bool Driver::IsInterrupted()
{
    return UI::Tutorial::IsShowing() || OpenDialog();
}

void Driver::ExpectOneThingAsked()
{
    const std::vector<std::string> asking = AskingNow();
    Expect(asking.size() <= 1, fmt::format("one dialog or lesson at a time, not {}", fmt::join(asking, " with ")));
}

void Driver::Screenshot(std::string_view name)
{
    ExpectOneThingAsked();
    // Counted even without a folder, so that the numbers handed to the next sitting do not depend
    // on whether pictures are kept.
    ++m_ScreenshotCount;
    if (m_Pictures.empty())
        return Frame();
    Screen::SuspendDrawing(false);
    Frame();
    Graphics::ReadScreen().SavePng(m_Pictures / fmt::format("{:02}-{}.png", m_ScreenshotCount, name));
    Screen::SuspendDrawing(true);
}

void Driver::Click(std::string_view path)
{
    PressOnUntil(fmt::format("a \"{}\" to click", path), [&] { return CanClick(path); });
    // No frame has run since the condition held, so the element is still there to be found.
    Click(*FindClickable(path));
}

void Driver::Click(const SceneObject& widget)
{
    ClickAt(MiddleOf(widget));
}

void Driver::ClickAt(Vector2 screenPosition)
{
    Input::Inject(InputEvent::MouseTo(screenPosition));
    Tap(Key::MouseLeft);
}

void Driver::Tap(Key key)
{
    Input::Inject(InputEvent::Press(key));
    // Frames have to run between press and release for the game to see the key down, about three
    // at 60 frames a second.
    Wait(PressTime);
    Input::Inject(InputEvent::Release(key));
    Wait(PressTime);
}

void Driver::Hold(Key key, bool down)
{
    if (Input::IsHeld(key) != down)
        Input::Inject(down ? InputEvent::Press(key) : InputEvent::Release(key));
}

bool Driver::Dismiss()
{
    if (!IsInterrupted())
        return false;
    // A trigger still held would leave the coming click without a fresh press. The release takes
    // effect during the pause below, and a caller that wants the trigger down must press it again.
    Hold(Key::MouseLeft, false);
    Wait(ReadingTime);
    ExpectOneThingAsked();
    if (UI::Tutorial::IsShowing())
        AnswerLesson();
    else
        AnswerDialog();
    return true;
}

void Driver::AnswerLesson()
{
    const Ref<UI::TutorialPage> page = UI::Tutorial::ShowingPage();
    if (page->TargetButton) {
        // A lesson's button may lead to a page; a player who only wants to get on comes back from it.
        const size_t pages = OpenPages();
        Click(page->TargetButton->GetObject());
        Wait(ReadingTime);
        if (OpenPages() > pages)
            Tap(Key::Escape);
    } else if (page->EndsOnTouchInside())
        Click(page->TargetMask->GetObject());
    else
        Tap(IdleKey);
}

void Driver::AnswerDialog()
{
    const UI::MenuPage* dialog = OpenDialog();
    // The dialog may have closed during the pause in Dismiss.
    if (!dialog)
        return;
    std::vector<UiButton*> buttons = dialog->GetObject().GetAllInChildren<UiButton>();
    std::erase_if(buttons, [](const UiButton* button) { return !CanClick(button->GetObject()); });
    // Among equals the first is pressed. With no button to click nothing happens, and PressOnUntil
    // tries again until its time is up.
    if (!buttons.empty())
        Click(std::ranges::max(buttons, {}, AppealOf)->GetObject());
}

}  // namespace Thalor::Playtest
