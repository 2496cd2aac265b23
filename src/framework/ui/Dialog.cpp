/*
 * Opens a dialog through the menu or queues the request, and reports the answer once the dialog
 * has left the stack. Close or AllowBack puts the answer in m_Result, and Hide hands it to the
 * response and then opens the oldest request that waits. Button labels are recorded before they
 * are first replaced, so that later shows can restore them.
 */
#include "framework/ui/Dialog.h"

#include "engine/canvas/UiButton.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::UI {

void Dialog::ShowDialog(std::string title, std::string message, std::shared_ptr<Sprite> icon, Response response,
                        TextLinks links)
{
    if (!Menu)
        return;
    DialogParameters show{std::move(title), std::move(message), std::move(icon), std::move(response), std::move(links)};
    if (!IsBusy() && !Tutorial::IsShowing())
        return Open(std::move(show));
    m_ScheduledShows.push_back(std::move(show));
    // A busy dialog reaches the queue through its own Hide. A free one that a lesson holds up has
    // no Hide coming, so the menu has to bring it back.
    if (!IsBusy())
        Menu->AwaitScreen(*this);
}

void Dialog::ShowDialog(std::string title, std::string message, Response response, TextLinks links)
{
    ShowDialog(std::move(title), std::move(message), nullptr, std::move(response), std::move(links));
}

void Dialog::ShowDialog(Response response, TextLinks links)
{
    ShowDialog({}, {}, nullptr, std::move(response), std::move(links));
}

void Dialog::Close(DialogResult result)
{
    // Stored before going back, because AllowBack puts BackResult in place of a missing answer
    // only.
    m_Result = result;
    OnClosed();
    Back();
}

bool Dialog::IsBusy() const
{
    return IsVisible() || (Menu && Menu->IsInStack(*this));
}

void Dialog::Show(bool /*wasInStack*/)
{
    MenuPage::Show(false);
    CaptureDefaultTexts();
}

void Dialog::Hide(bool isInStack)
{
    // A dialog that is merely covered keeps its response and result. The answer is due when it
    // leaves the stack.
    MenuPage::Hide(isInStack);
    if (isInStack)
        return;

    // A copy, since the callback may show this dialog again and so replace itself.
    const Response response = m_Response;
    const DialogResult result = std::exchange(m_Result, DialogResult::None);
    if (response)
        response(result);
    // If the callback has opened this dialog again, IsBusy stops this call and the queue waits for
    // the next Hide.
    ShowNextScheduled();
}

void Dialog::ShowNextScheduled()
{
    if (m_ScheduledShows.empty() || !Menu || IsBusy())
        return;
    if (Tutorial::IsShowing())
        return Menu->AwaitScreen(*this);
    DialogParameters next = std::move(m_ScheduledShows.front());
    m_ScheduledShows.pop_front();
    Open(std::move(next));
}

bool Dialog::AllowBack()
{
    if (m_Result == DialogResult::None)
        m_Result = BackResult;
    return m_Result != DialogResult::None;
}

void Dialog::Open(DialogParameters show)
{
    m_Response = std::move(show.Response);
    m_Result = DialogResult::None;
    Menu->ShowDialog(*this);
    if (Title)
        Title->Text = std::move(show.Title);
    if (Message)
        Message->Text = std::move(show.Message);
    // A request without an icon clears the one from the show before, as an empty title or message
    // does with its text.
    if (Icon)
        Icon->Sprite = std::move(show.Icon);
    if (!show.Links.empty())
        Relabel(show.Links);
}

void Dialog::CaptureDefaultTexts()
{
    // Starts after the labels already stored, so a replaced label is not taken for a default. With
    // two stored and three buttons, only index 2 is read. A button without a text stores an empty
    // string, which keeps the indexes in step with Buttons.
    for (size_t i = m_DefaultTexts.size(); i < Buttons.size(); ++i)
        m_DefaultTexts.push_back(Buttons[i].Text ? Buttons[i].Text->Text : "");
}

void Dialog::Relabel(const TextLinks& links)
{
    CaptureDefaultTexts();  // A delayed show has not done so yet.
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const auto link = std::ranges::find(links, Buttons[i].Link, &TextLink::Link);
        // A button that the links leave out gets its default back, so a label from an earlier show
        // does not linger.
        if (Buttons[i].Text)
            Buttons[i].Text->Text = link == links.end() ? m_DefaultTexts[i] : link->Text;
    }
}

void DialogButton::Start()
{
    auto* button = GetObject().Get<UiButton>();
    if (!button)
        return;
    button->Clicked.Add(this, [this, dialog = Ref(GetObject().GetInParents<Dialog>())] {
        if (dialog)
            dialog->Close(Result);
    });
}

}  // namespace Thalor::Framework::UI
