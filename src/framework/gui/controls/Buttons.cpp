/*
 * Feeds the mouse, through the widget drawn in each pass, and Enter, through commands, into the
 * same event-raising methods. Held and checked states change in one setter each, which compares
 * old and new, so setting the same state again raises no change events. A group listens to its
 * members and answers by setting their state, with a flag that stops its own changes from coming
 * back to it.
 */
#include "framework/gui/controls/Buttons.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

bool Button::HandleCommand(const UICommand& command)
{
    if (command.Key != KeyCommand::Enter)
        return false;
    OnClick();
    return true;
}

void Button::Render()
{
    NameNextWidget();
    if (Gui::Button(RenderArea(), Content, Style.get()))
        OnClick();
}

bool RepeatButton::HandleCommand(const UICommand& command)
{
    const bool isEnter = command.Key == KeyCommand::Enter;
    // Read before SetPressed overwrites it: another key releases a pressed button, and that
    // command counts as handled too.
    const bool isHandled = isEnter || m_IsPressed;
    SetPressed(isEnter);
    return isHandled;
}

void RepeatButton::Render()
{
    NameNextWidget();
    SetPressed(Gui::RepeatButton(RenderArea(), Content, Style.get()));
}

void RepeatButton::SetPressed(bool pressed)
{
    if (std::exchange(m_IsPressed, pressed) != pressed)
        pressed ? OnDown() : OnUp();
    if (pressed)
        OnRepeat();
}

void ToggleButtonGroup::Add(IToggleButton& button)
{
    std::erase(m_Buttons, nullptr);
    if (std::ranges::count(m_Buttons, Ref(&button)) > 0)
        return;
    m_Buttons.emplace_back(button);
    button.Checked.Add(this, &ToggleButtonGroup::Button_Checked);
    button.Unchecked.Add(this, &ToggleButtonGroup::Button_Unchecked);
}

bool ToggleButtonGroup::Remove(IToggleButton& button)
{
    button.Checked.RemoveAll(this);
    button.Unchecked.RemoveAll(this);
    return std::erase(m_Buttons, &button) > 0;
}

void ToggleButtonGroup::Button_Checked(IToggleButton& button)
{
    // Unchecking A because B was checked raises A's Unchecked; with ForceChecked, Button_Unchecked
    // would check A again if the flag did not stop it.
    if (std::exchange(m_IsInChange, true))
        return;
    for (const Ref<IToggleButton>& other : std::vector(m_Buttons))  // A copy: listeners may change the membership.
        if (other && other != &button)
            other->SetChecked(false);
    m_IsInChange = false;
}

void ToggleButtonGroup::Button_Unchecked(IToggleButton& button)
{
    if (!ForceChecked || std::exchange(m_IsInChange, true))
        return;
    button.SetChecked(true);
    m_IsInChange = false;
}

void ToggleButton::SetChecked(bool checked)
{
    if (std::exchange(m_IsChecked, checked) == checked)
        return;
    // When the group checks the button again from inside OnUnchecked, the outer call still goes
    // on: listeners get Changed twice, both times with IsChecked true.
    checked ? OnChecked() : OnUnchecked();
    OnChanged();
}

void ToggleButton::SetGroup(std::shared_ptr<ToggleButtonGroup> group)
{
    if (m_Group)
        m_Group->Remove(*this);
    m_Group = std::move(group);
    if (m_Group)
        m_Group->Add(*this);
}

bool ToggleButton::HandleCommand(const UICommand& command)
{
    if (command.Key != KeyCommand::Enter)
        return false;
    SetChecked(!m_IsChecked);
    return true;
}

void ToggleButton::Render()
{
    NameNextWidget();
    SetChecked(Gui::Toggle(RenderArea(), m_IsChecked, Content, Style.get()));
}

}  // namespace Thalor::Framework::GUI
