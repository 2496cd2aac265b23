#pragma once

#include "engine/canvas/UiSelectable.h"

namespace Thalor::Engine {

/// A check box. It starts off.
class UiToggle : public UiSelectable {
public:
    Ref<UiGraphic> Checkmark;  ///< Enabled while the toggle is on.

    /// Raised by every change, also one made by code.
    Event<bool> ValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent&) override { SetIsOn(!m_IsOn); }

protected:
    void OnEnable() override;

private:
    void ShowValue();

    bool m_IsOn = false;
};

}  // namespace Thalor::Engine
