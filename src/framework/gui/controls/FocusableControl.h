#pragma once

#include "framework/gui/IFocusable.h"
#include "framework/gui/controls/Control.h"

namespace Thalor::Framework::GUI {

/// A control that stands for one widget of the GUI pass, and hands it the keyboard when it gets its frame's focus.
/// That goes by name, so it needs one.
class FocusableControl : public Focusable<Control> {
public:
    bool WantsKeyEvents = false;

    // Only while it is focused.
    Event<BaseControl&, KeyEventArgs&> KeyDown;
    Event<BaseControl&, KeyEventArgs&> KeyUp;

    void HandleEvent(GuiEvent& event) override;

protected:
    /// Call it just before drawing the widget.
    void NameNextWidget() const;

    void EndRender() override;
    void OnGotFocus() override;
    void OnLostFocus() override;

private:
    bool m_MustClaimKeyboard = false;
};

}  // namespace Thalor::Framework::GUI
