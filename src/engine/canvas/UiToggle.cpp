/*
 * Keeps an on/off state, mirrors it in the checkmark and raises ValueChanged only when the state
 * really flips.
 */
#include "engine/canvas/UiToggle.h"

namespace Thalor::Engine {

void UiToggle::SetIsOn(bool on)
{
    if (std::exchange(m_IsOn, on) == on)
        return;
    ShowValue();
    ValueChanged.Raise(on);
}

void UiToggle::OnEnable()
{
    UiSelectable::OnEnable();
    ShowValue();
}

void UiToggle::ShowValue()
{
    if (Checkmark)
        Checkmark->SetEnabled(m_IsOn);
}

}  // namespace Thalor::Engine
