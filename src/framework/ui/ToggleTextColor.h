#pragma once

#include "engine/canvas/UiText.h"

namespace Thalor::Framework::UI {

/// Colours a label by the state of its object's toggle.
class ToggleTextColor : public Component {
public:
    Ref<UiText> Label;
    Color On = Color::White;
    Color Off = Color::White;

protected:
    void OnCreate() override;

private:
    void ColorLabel(bool isOn);
};

}  // namespace Thalor::Framework::UI
