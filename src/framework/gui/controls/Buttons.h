/*
 * Provides three focusable buttons, which raise events for a click, a hold and a switch between
 * two states, and a group that keeps switches exclusive. Drawing and commands lead to protected
 * hooks, whose base versions raise the public events. A toggle button shares ownership of its
 * group, while the group only refers to its members and listens to them.
 */
#pragma once

#include "framework/gui/controls/FocusableControl.h"

namespace Thalor::Framework::GUI {

// Enter does to a focused button what a click does.

class Button : public FocusableControl {
public:
    GuiContent Content;

    Event<BaseControl&> Click;

    explicit Button(std::string text = {}) : Content{std::move(text)} {}

    bool HandleCommand(const UICommand& command) override;

protected:
    // An override that does not call this keeps Click from being raised, for the mouse and for
    // Enter alike.
    virtual void OnClick() { Click.Raise(*this); }
    void Render() override;
};

class RepeatButton : public FocusableControl {
public:
    GuiContent Content;

    Event<BaseControl&> Down;
    Event<BaseControl&> Up;
    /// In every GUI pass while it is held.
    Event<BaseControl&> Repeat;

    explicit RepeatButton(std::string text = {}) : Content{std::move(text)} {}

    bool HandleCommand(const UICommand& command) override;

protected:
    virtual void OnDown() { Down.Raise(*this); }
    virtual void OnUp() { Up.Raise(*this); }
    virtual void OnRepeat() { Repeat.Raise(*this); }
    void Render() override;

private:
    // Raises Down or Up on a change, then Repeat whenever pressed is true, so the first pressed
    // call raises both Down and Repeat.
    void SetPressed(bool pressed);

    bool m_IsPressed = false;
};

/// What a ToggleButtonGroup needs of its members.
class IToggleButton : public virtual Object {
public:
    Event<IToggleButton&> Checked;
    Event<IToggleButton&> Unchecked;

    virtual bool IsChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

/// Checking one member unchecks the others.
class ToggleButtonGroup : public Object {
public:
    std::string Name;
    bool ForceChecked = true;  ///< The checked member cannot be unchecked, only replaced.

    void Add(IToggleButton& button);
    // True when the button was a member; its events are unhooked either way.
    bool Remove(IToggleButton& button);

private:
    void Button_Checked(IToggleButton& button);
    void Button_Unchecked(IToggleButton& button);

    // An entry can turn null; Add drops those.
    std::vector<Ref<IToggleButton>> m_Buttons;
    bool m_IsInChange = false;
};

class ToggleButton : public FocusableControl, public IToggleButton {
public:
    GuiContent Content;

    /// After Checked or Unchecked.
    Event<BaseControl&> Changed;

    explicit ToggleButton(std::string text = {}) : Content{std::move(text)} {}

    bool IsChecked() const override { return m_IsChecked; }
    void SetChecked(bool checked) override;
    const std::shared_ptr<ToggleButtonGroup>& GetGroup() const { return m_Group; }
    // Leaves the old group before joining the new one; null only leaves.
    void SetGroup(std::shared_ptr<ToggleButtonGroup> group);

    bool HandleCommand(const UICommand& command) override;

protected:
    virtual void OnChecked() { Checked.Raise(*this); }
    virtual void OnUnchecked() { Unchecked.Raise(*this); }
    virtual void OnChanged() { Changed.Raise(*this); }
    void Render() override;

private:
    std::shared_ptr<ToggleButtonGroup> m_Group;
    bool m_IsChecked = false;
};

}  // namespace Thalor::Framework::GUI
