#pragma once

#include "engine/canvas/UiSelectable.h"

namespace Thalor::Engine {

/// A push button. It rises a little under the pointer and sinks when pressed.
class UiButton : public UiSelectable {
public:
    Event<> Clicked;

    float Swell() const override { return m_Swell; }
    void OnPointerClick(const PointerEvent&) override { Clicked.Raise(); }

protected:
    void LateUpdate() override;

private:
    float m_Swell = 0;
};

}  // namespace Thalor::Engine
