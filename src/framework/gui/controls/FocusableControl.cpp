/*
 * Passes key events to listeners while the control is focused, and moves the keyboard to its
 * widget by name. Gaining focus only sets a flag, which the next EndRender spends once the widget
 * has been drawn. Losing focus before that withdraws the claim.
 */
#include "framework/gui/controls/FocusableControl.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void FocusableControl::HandleEvent(GuiEvent& event)
{
    Control::HandleEvent(event);
    if (!IsFocused() || !WantsKeyEvents || !KeyEventArgs::Describes(event))
        return;
    KeyEventArgs args(event);
    (event.Type() == GuiEventType::KeyDown ? KeyDown : KeyUp).Raise(*this, args);
    if (args.Handled)
        event.Use();
}

void FocusableControl::NameNextWidget() const
{
    if (!Name.empty())
        Gui::SetNextControlName(Name);
}

void FocusableControl::EndRender()
{
    Control::EndRender();
    // Cleared before the name is checked, so a nameless control warns once per focus and not in
    // every pass.
    if (!std::exchange(m_MustClaimKeyboard, false))
        return;
    if (Name.empty())
        Log::Warning("Invalid name for Focusable control");
    else
        Gui::FocusControl(Name);
}

void FocusableControl::OnGotFocus()
{
    m_MustClaimKeyboard = true;
    IFocusable::OnGotFocus();
}

void FocusableControl::OnLostFocus()
{
    m_MustClaimKeyboard = false;
    IFocusable::OnLostFocus();
}

}  // namespace Thalor::Framework::GUI
