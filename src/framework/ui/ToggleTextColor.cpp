/*
 * Listens to a toggle and gives a label one of two colours.
 */
#include "framework/ui/ToggleTextColor.h"

#include "engine/canvas/UiToggle.h"

namespace Thalor::Framework::UI {

void ToggleTextColor::OnCreate()
{
    auto& toggle = GetObject().Require<UiToggle>();
    toggle.ValueChanged.Add(this, &ToggleTextColor::ColorLabel);
    // The event reports later changes, so the starting state is coloured here.
    ColorLabel(toggle.IsOn());
}

void ToggleTextColor::ColorLabel(bool isOn)
{
    if (Label)
        Label->Color = isOn ? On : Off;
}

}  // namespace Thalor::Framework::UI
