#pragma once

#include "framework/gui/BaseControl.h"

namespace Thalor::Framework::GUI {

/// The side of a control that its frame's keyboard focus deals with. Derive from Focusable to have it.
class IFocusable : public virtual Object {
public:
    int TabIndex = 0;

    Event<BaseControl&> GotFocus;
    Event<BaseControl&> LostFocus;

    virtual BaseControl& AsControl() = 0;

    bool IsFocused() const { return m_IsFocused; }
    /// For the frame; anyone else calls Focus.
    void SetFocused(bool focused);
    /// Does nothing outside a frame.
    void Focus();

    void EnableFocusable() { m_IsFocusable = true; }
    void DisableFocusable() { m_IsFocusable = false; }
    /// True for a control that holds the frame's focus without being a widget that the GUI itself can focus.
    virtual bool IsExtendedFocusable() const { return false; }

protected:
    virtual void OnGotFocus() { GotFocus.Raise(AsControl()); }
    virtual void OnLostFocus() { LostFocus.Raise(AsControl()); }

    bool m_IsFocusable = true;

private:
    bool m_IsFocused = false;
};

/// A control or a panel that can take the focus.
template <std::derived_from<BaseControl> Base>
class Focusable : public Base, public IFocusable {
public:
    BaseControl& AsControl() final { return *this; }
    bool IsFocusable() const override { return m_IsFocusable; }
};

}  // namespace Thalor::Framework::GUI
