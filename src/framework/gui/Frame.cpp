/*
 * Runs one tree of controls through a GUI pass: the grid is laid out, the event is routed, the
 * controls are drawn, and a waiting unfocus is carried out. Update, called outside the pass, then
 * settles that unfocus and may take over the focus that the GUI itself reports. Focus changes go
 * through SetFocusedControl. Menu drives the frame by its Enter, Leave, Hide and Show steps, which
 * drop the focus before they call the matching virtual.
 */
#include "framework/gui/Frame.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

namespace {

/// The share that keeps a control alive while its handlers run; empty for none.
std::shared_ptr<BaseControl> Hold(BaseControl* control)
{
    // Shares ownership with the control's owner but points at the control. For a control that no
    // shared_ptr owns, the result owns nothing yet still tests true, so callers go on to use it.
    return control ? std::shared_ptr<BaseControl>(control->weak_from_this().lock(), control) : nullptr;
}

std::shared_ptr<BaseControl> Hold(IFocusable* focusable)
{
    return Hold(focusable ? &focusable->AsControl() : nullptr);
}

}  // namespace

Frame::Frame(std::string name) : m_Name(std::move(name))
{
    if (m_Name.empty())
        throw std::invalid_argument("Invalid name of Frame");
    m_Grid.SetParent(this);
}

void Frame::SetPosition(const Rect& position)
{
    // The new rectangle is stored before the handlers run, and an equal one raises nothing.
    if (std::exchange(m_Position, position) != position)
        OnPositionChange();
}

void Frame::SetFocusedControl(IFocusable* focusable)
{
    if (m_FocusedControl == focusable)
        return;
    // Both controls are held before any handler runs, since a LostFocus handler could release
    // either of them and `focusable` is a plain pointer used again below.
    const std::shared_ptr losing = Hold(FocusedControl());
    const std::shared_ptr gaining = Hold(focusable);
    if (losing)
        m_FocusedControl->SetFocused(false);
    m_FocusedControl = focusable;
    if (!gaining)
        return;
    focusable->SetFocused(true);
    if (focusable->IsExtendedFocusable()) {
        // The GUI cannot focus such a control itself, so its own focus has to be cleared in the
        // next pass. Resetting the executed flag stops Update from settling this request on the
        // strength of an earlier pass.
        m_IsExtendedFocusRequested = true;
        m_IsUnfocusExecuted = false;
    }
}

void Frame::FocusControl(IFocusable& focusable)
{
    if (focusable.AsControl().IsFocusable())
        SetFocusedControl(&focusable);
}

void Frame::FocusControl(std::string_view name)
{
    BaseControl* control = m_Grid.FindControlByName(name);
    // A control that is not an IFocusable casts to null, which clears the focus as an unknown name
    // does.
    SetFocusedControl(control && control->IsFocusable() ? dynamic_cast<IFocusable*>(control) : nullptr);
}

void Frame::UnFocusControls()
{
    SetFocusedControl(nullptr);
    m_IsUnfocusRequested = true;
    m_IsUnfocusExecuted = false;
}

void Frame::NextTab()
{
    // With no focus, or with nothing further on, the search starts again from the lowest index. If
    // that finds nothing either, the focus is cleared.
    IFocusable* next = m_FocusedControl ? m_Grid.FindControlByMinTabIndexAfter(m_FocusedControl->TabIndex) : nullptr;
    SetFocusedControl(next ? next : m_Grid.FindControlByMinTabIndex());
}

void Frame::PreviousTab()
{
    IFocusable* previous =
        m_FocusedControl ? m_Grid.FindControlByMaxTabIndexBefore(m_FocusedControl->TabIndex) : nullptr;
    SetFocusedControl(previous ? previous : m_Grid.FindControlByMaxTabIndex());
}

bool Frame::RegisterPrecedenceEvent(BaseControl& control)
{
    // The first to register keeps the place; a later control gets false until the holder
    // unregisters.
    if (!m_PrecedenceControl)
        m_PrecedenceControl = control;
    return IsPrecedenceEvent(control);
}

bool Frame::UnregisterPrecedenceEvent(const BaseControl& control)
{
    if (!IsPrecedenceEvent(control))
        return false;
    m_PrecedenceControl = nullptr;
    return true;
}

void Frame::OnGuiPass()
{
    LayOut();
    CheckEvents(Gui::CurrentEvent());

    const bool wasGuiEnabled = Gui::IsEnabled();
    // This can only take away: a frame drawn while the GUI is disabled stays disabled whatever its
    // own state.
    Gui::SetEnabled(wasGuiEnabled && IsEnabled());
    DrawControls();
    Gui::SetEnabled(wasGuiEnabled);

    CarryOutUnfocus();
    m_GuiFocusName = Gui::FocusedControlName();
}

void Frame::LayOut()
{
    const Rect inside = m_Grid.Margin().Shrink({0, 0, Width(), Height()});
    // For a frame at (100, 50) sized 200 by 200 and a grid margin of 10, the position is (10, 10,
    // 180, 180). The render area starts at (110, 60), or at (10, 10) with LocalGrid.
    const Vector2 corner = m_Position.Min() - GridOrigin() + inside.Min();
    m_Grid.SetPosition(inside);
    m_Grid.SetRenderArea({corner.x, corner.y, inside.Width, inside.Height});
    m_Grid.UpdateLayoutRecursive();
}

void Frame::CheckEvents(GuiEvent& event)
{
    if (event.IsUsed || event.Type() == GuiEventType::Repaint)
        return;
    // The event is shared with whatever else handles this pass, so the mouse is moved into the
    // grid's space only for the routing and put back at the end.
    const Vector2 mouse = std::exchange(event.MousePosition, event.MousePosition - GridOrigin());

    if (const std::shared_ptr first = Hold(m_PrecedenceControl.Get()))
        first->HandleEvent(event);
    // Skipped for the precedence control, which has just heard the event.
    if (const std::shared_ptr focused = Hold(FocusedControl());
        focused && !event.IsUsed && !IsPrecedenceEvent(*focused))
        focused->HandleEvent(event);
    m_Grid.HandleEvent(event);
    RaiseKeyEvent(event);

    event.MousePosition = mouse;
}

void Frame::RaiseKeyEvent(GuiEvent& event)
{
    if (!KeyEventArgs::Describes(event))
        return;
    KeyEventArgs args(event);
    event.Type() == GuiEventType::KeyDown ? OnKeyDown(args) : OnKeyUp(args);
    // A used event makes CheckEvents return at once in a frame drawn later in this pass.
    if (args.Handled)
        event.Use();
}

void Frame::CarryOutUnfocus()
{
    if (!m_IsUnfocusRequested && !m_IsExtendedFocusRequested)
        return;
    Gui::FocusControl({});
    // An extended focus clears only the GUI's side and keeps the frame's control. The requests
    // stay set, so further passes repeat this until Update runs.
    if (m_IsUnfocusRequested)
        SetFocusedControl(nullptr);
    m_IsUnfocusExecuted = true;
}

void Frame::Update()
{
    if (!std::exchange(m_IsUnfocusExecuted, false))
        return;
    m_IsUnfocusRequested = m_IsExtendedFocusRequested = false;
    if (!m_GuiFocusName.empty() && !(m_FocusedControl && m_FocusedControl->AsControl().Name == m_GuiFocusName))
        FocusControl(m_GuiFocusName);
}

bool Frame::HandleCommand(const UICommand& command, bool handleTabIndex)
{
    UICommand local = command;
    local.MousePosition -= GridOrigin();
    const std::shared_ptr focused = Hold(FocusedControl());
    if ((focused && focused->HandleCommand(local)) || m_Grid.HandleCommand(local))
        return true;
    if (!handleTabIndex)
        return false;

    switch (command.Key) {
    case KeyCommand::Right:
    case KeyCommand::Down:
    case KeyCommand::Tab: NextTab(); return true;
    case KeyCommand::Left:
    case KeyCommand::Up: PreviousTab(); return true;
    default: return false;
    }
}

bool Frame::OnLeave(bool&)
{
    SetFocusedControl(nullptr);
    return true;
}

void Frame::ResetForStep()
{
    UnFocusControls();
    // A dialog shown again would otherwise close at once on its previous answer. The qualifier is
    // needed because the field hides the enum's name.
    DialogResult = GUI::DialogResult::None;
}

bool Frame::EnterFrame()
{
    ResetForStep();
    return OnEnter();
}

bool Frame::LeaveFrame(bool& cancel)
{
    // DialogResult is left alone here, as the frame below still reads it from the closed dialog.
    UnFocusControls();
    return OnLeave(cancel);
}

bool Frame::HideFrame()
{
    ResetForStep();
    return OnHide();
}

bool Frame::ShowFrame()
{
    ResetForStep();
    return OnShow();
}

}  // namespace Thalor::Framework::GUI
