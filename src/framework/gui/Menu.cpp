/*
 * Runs a stack of views with a stack of dialogs above it. ShowFrame, ShowDialog and Back only note
 * a request, and Update carries out at most one per call, once no frame is still entering or being
 * shown. Update then updates the top view and the dialogs, and closes the topmost dialog if it has
 * been answered. A pass draws the top view and then the dialogs from the bottom up, with every
 * frame but the topmost disabled.
 */
#include "framework/gui/Menu.h"

#include "engine/imgui/Gui.h"

#include <ranges>

namespace Thalor::Framework::GUI {

Menu::Menu(std::vector<std::shared_ptr<Frame>> frames) : m_Frames(std::move(frames))
{
    if (m_Frames.empty())
        throw std::invalid_argument("frames parameter is empty. you must provide at least one frame for menu");
    for (const auto& frame : m_Frames) {
        if (!frame)
            throw std::invalid_argument("frames contains null value");
        // Also catches a frame listed twice, since its first entry has set m_Menu by then.
        if (frame->m_Menu)
            throw std::invalid_argument("Frame belongs to another Menu. A Frame can not added to more than one Menu");
        frame->m_Menu = this;
    }
}

Frame* Menu::FindFrame(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_Frames, [&](const auto& frame) { return frame->Name() == name; });
    return found != m_Frames.end() ? found->get() : nullptr;
}

bool Menu::IsInUse(const Frame& frame) const
{
    return std::ranges::count(m_Views, &frame) > 0 || std::ranges::count(m_Dialogs, &frame) > 0;
}

void Menu::ShowFrame(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("Invalid frame name to show.");
    if (TopDialog())
        throw std::logic_error("can not show a frame when showing a dialog.");
    Frame* frame = FindFrame(name);
    if (!frame)
        throw std::invalid_argument("Can not find valid frame to show");
    Request(*frame, TopFrame(), m_NextFrame);
}

void Menu::ShowDialog(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("Invalid frame name to show dialog.");
    Frame* dialog = FindFrame(name);
    if (!dialog)
        throw std::invalid_argument("Can not find valid frame to show dialog");
    Request(*dialog, TopDialog(), m_NextDialog);
}

void Menu::Request(Frame& frame, const Frame* top, Frame*& next)
{
    if (&frame != top && IsInUse(frame))
        throw std::invalid_argument(fmt::format("Can not show a frame twice( frameName : {} )", frame.Name()));
    // Asking for the frame already on top does nothing, unless a back and a clear are both
    // pending. Then one update empties the stacks, the next settles the back, and a third enters
    // the frame afresh. A newer request replaces one still waiting.
    if (&frame != top || (m_IsBackRequested && m_IsClearRequested))
        next = &frame;
}

void Menu::Back()
{
    if (TopDialog())
        throw std::logic_error("Can not back menu while showing a dialog");
    // On the last view, the exit dialog is shown in place of going back.
    if (m_Views.size() == 1 && !ExitDialog.empty())
        ShowDialog(ExitDialog);
    else if (!m_Views.empty())
        m_IsBackRequested = true;
}

void Menu::Update()
{
    if (FinishStep())
        CarryOutRequest();
    if (Frame* top = TopFrame())
        top->Update();
    // Handlers that run here can ask for other frames without disturbing this loop, because the
    // stacks change only in CarryOutRequest and CloseAnsweredDialog.
    for (Frame* dialog : m_Dialogs | std::views::reverse)
        dialog->Update();
    CloseAnsweredDialog();
}

/// False while a frame is still busy entering or being shown.
bool Menu::FinishStep()
{
    if (m_EnteringFrame ? !m_EnteringFrame->EnterFrame() : m_ShowingFrame && !m_ShowingFrame->ShowFrame())
        return false;
    m_EnteringFrame = m_ShowingFrame = nullptr;
    return true;
}

void Menu::CarryOutRequest()
{
    // The order of the branches is the priority: clear, back, frame, dialog. Those not reached
    // stay noted for a later update.
    if (std::exchange(m_IsClearRequested, false)) {
        m_Views.clear();
        m_Dialogs.clear();
    } else if (m_IsBackRequested) {
        GoBack();
    } else if (m_NextFrame) {
        // While the top view is not done hiding, m_NextFrame stays set and the view is asked again
        // in the next update.
        if (!TopFrame() || TopFrame()->HideFrame())
            Enter(m_NextFrame, m_Views);
    } else if (m_NextDialog) {
        Enter(m_NextDialog, m_Dialogs);
    }
}

void Menu::GoBack()
{
    bool cancel = false;
    // The request stays set here, so an unfinished leave is retried; a refusal through `cancel`
    // drops it below.
    if (TopFrame() && !TopFrame()->LeaveFrame(cancel))
        return;
    m_IsBackRequested = false;
    if (!TopFrame() || cancel)
        return;

    m_Views.pop_back();
    if (!TopFrame())
        OnExit();
    else if (!TopFrame()->ShowFrame())
        m_ShowingFrame = TopFrame();
}

void Menu::Enter(Frame*& next, std::vector<Frame*>& stack)
{
    // Emptied before EnterFrame runs, so a request made while entering is kept for a later update.
    Frame* frame = std::exchange(next, nullptr);
    stack.push_back(frame);
    if (!frame->EnterFrame())
        m_EnteringFrame = frame;
}

void Menu::CloseAnsweredDialog()
{
    Frame* dialog = TopDialog();
    bool cancel = false;
    // An unfinished or refused leave keeps the dialog and its answer, so it is asked again in the
    // next update.
    if (!dialog || dialog->DialogResult == DialogResult::None || !dialog->LeaveFrame(cancel) || cancel)
        return;
    m_Dialogs.pop_back();
    // With the dialog popped, Topmost is the dialog or view that was beneath it.
    if (Frame* below = Topmost())
        below->HandleDialog(*dialog);
}

void Menu::OnGuiPass()
{
    GuiEvent& event = Gui::CurrentEvent();
    // Tab can arrive as a key or as the character it types. Either is used up before any frame
    // routes it.
    if (EatTabKey && (event.Code == Key::Tab || event.Character == '\t'))
        event.Use();
    if (Frame* top = TopFrame())
        Draw(*top);
    for (Frame* dialog : m_Dialogs)
        Draw(*dialog);
}

void Menu::Draw(Frame& frame) const
{
    if (&frame == Topmost())
        return frame.OnGuiPass();
    // The state is put back after the pass, so a change the frame makes to it meanwhile is lost.
    const bool wasEnabled = frame.IsEnabled();
    frame.SetEnabled(false);
    frame.OnGuiPass();
    frame.SetEnabled(wasEnabled);
}

bool Menu::HandleCommand(const UICommand& command, bool handleTabIndex)
{
    return Topmost() && Topmost()->HandleCommand(command, handleTabIndex);
}

}  // namespace Thalor::Framework::GUI
