#pragma once

#include "framework/gui/DialogResult.h"
#include "framework/gui/IFocusable.h"
#include "framework/gui/panels/GridPanel.h"

namespace Thalor::Framework::GUI {

class Menu;

/// The root of a tree of controls: a rectangle of the screen with a grid in it, and the tree's keyboard focus.
/// Its host calls Update from its own, and OnGuiPass from its OnGui.
class Frame : public IControl {
public:
    /// A frame that a Menu shows as a dialog closes by setting it.
    GUI::DialogResult DialogResult = GUI::DialogResult::None;

    Event<Frame&> PositionChange;
    // For the keys that no control used.
    Event<Frame&, KeyEventArgs&> KeyDown;
    Event<Frame&, KeyEventArgs&> KeyUp;
    /// Carries the dialog that has just closed above this frame.
    Event<Frame&> Dialog;

    /// Throws std::invalid_argument for an empty name.
    explicit Frame(std::string name);

    const std::string& Name() const { return m_Name; }
    GridPanel& Grid() { return m_Grid; }
    BaseControlCollection& Controls() { return m_Grid.Controls; }
    Menu* GetMenu() const { return m_Menu.Get(); }

    ControlType GetControlType() const override { return ControlType::Frame; }
    IControl* Parent() const override { return nullptr; }
    /// A plain frame is always enabled. One that overrides these two stands still under a dialog.
    bool IsEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    const Rect& Position() const override { return m_Position; }
    void SetPosition(const Rect& position) override;

    IFocusable* FocusedControl() const { return m_FocusedControl.Get(); }
    /// Ignored for a control that is not focusable.
    void FocusControl(IFocusable& focusable);
    /// Clears the focus when no focusable control has the name.
    void FocusControl(std::string_view name);
    void UnFocusControls();
    /// Both wrap round.
    void NextTab();
    void PreviousTab();

    /// One control at a time may hear every event ahead of all others. True when it is this one.
    bool RegisterPrecedenceEvent(BaseControl& control);
    bool UnregisterPrecedenceEvent(const BaseControl& control);
    bool IsPrecedenceEvent(const BaseControl& control) const { return m_PrecedenceControl == &control; }

    /// Lays out, routes the pass's event, and draws.
    virtual void OnGuiPass();
    virtual void Update();
    /// The focused control is asked first, then those under the mouse. With `handleTabIndex`, an arrow or Tab that
    /// they leave moves the focus.
    virtual bool HandleCommand(const UICommand& command, bool handleTabIndex);

protected:
    virtual void OnPositionChange() { PositionChange.Raise(*this); }
    virtual void OnKeyDown(KeyEventArgs& args) { KeyDown.Raise(*this, args); }
    virtual void OnKeyUp(KeyEventArgs& args) { KeyUp.Raise(*this, args); }

    /// Whether render areas count from the frame's corner, and not from the screen's.
    virtual bool LocalGrid() const { return false; }
    virtual void DrawControls() { m_Grid.OnGuiPass(); }

    // The steps of a Menu. One that returns false is not finished, and is asked again in the next update.
    virtual bool OnEnter() { return true; }
    /// Setting `cancel` refuses to be left.
    virtual bool OnLeave(bool& cancel);
    virtual bool OnHide() { return true; }
    virtual bool OnShow() { return true; }

private:
    friend class Menu;

    bool EnterFrame();
    bool LeaveFrame(bool& cancel);
    bool HideFrame();
    bool ShowFrame();
    void HandleDialog(Frame& dialog) { Dialog.Raise(dialog); }
    void ResetForStep();

    void SetFocusedControl(IFocusable* focusable);
    /// Where on the screen render areas count from.
    Vector2 GridOrigin() const { return LocalGrid() ? m_Position.Min() : Vector2(0); }
    void LayOut();
    void CheckEvents(GuiEvent& event);
    void RaiseKeyEvent(GuiEvent& event);
    void CarryOutUnfocus();

    std::string m_Name;
    Rect m_Position{0, 0, 200, 200};
    GridPanel m_Grid;
    Ref<Menu> m_Menu;
    Ref<IFocusable> m_FocusedControl;
    Ref<BaseControl> m_PrecedenceControl;

    // The GUI's own focus can be cleared only inside a pass, so a request waits for one and is settled by Update.
    bool m_IsUnfocusRequested = false;
    bool m_IsExtendedFocusRequested = false;
    bool m_IsUnfocusExecuted = false;
    std::string m_GuiFocusName;  ///< At the end of the last pass.
};

}  // namespace Thalor::Framework::GUI
