/*
 * Turns pointer and selection flags into one state and fades a graphic's tint towards that state's
 * colour. The event handlers only set flags; LateUpdate reads them once a frame and does the
 * visible work.
 */
#include "engine/canvas/UiSelectable.h"

namespace Thalor::Engine {

WidgetState UiSelectable::State() const
{
    // The order is the precedence: disabled hides a press, a press hides hovering, and hovering
    // hides selection.
    if (!Interactable)
        return WidgetState::Disabled;
    if (m_IsPressed)
        return WidgetState::Pressed;
    if (m_IsHovered)
        return WidgetState::Highlighted;
    return m_IsSelected ? WidgetState::Selected : WidgetState::Normal;
}

void UiSelectable::OnSelect()
{
    // Set before the event, so that listeners already see the new state.
    m_IsSelected = true;
    Selected.Raise();
}

void UiSelectable::LateUpdate()
{
    if (UiGraphic* graphic = TargetGraphic ? TargetGraphic.Get() : GetObject().Get<UiGraphic>()) {
        const Color wanted = StateColor();
        // The multiplier changes brightness alone; the alpha stays that of the state's colour.
        const Color brightened = (wanted * Colors.Multiplier).WithAlpha(wanted.A);
        graphic->StateTint = Math::Lerp(graphic->StateTint, brightened, FadeStep());
    }
    m_IsFresh = false;
}

float UiSelectable::FadeStep() const
{
    // An exponential approach, which is all but there after this many time constants.
    constexpr float TimeConstantsPerFade = 3;
    // Also keeps a zero duration out of the division below.
    if (m_IsFresh || Colors.FadeDuration <= 0)
        return 1;
    // After the full fade duration 1 - exp(-3), about 95% of the way, is covered, whatever the
    // frame rate.
    return 1 - std::exp(-TimeConstantsPerFade * Time::RealDelta() / Colors.FadeDuration);
}

Color UiSelectable::StateColor() const
{
    switch (State()) {
    case WidgetState::Highlighted: return Colors.Highlighted;
    case WidgetState::Pressed: return Colors.Pressed;
    case WidgetState::Selected: return Colors.Selected;
    case WidgetState::Disabled: return Colors.Disabled;
    case WidgetState::Normal: break;
    }
    return Colors.Normal;
}

}  // namespace Thalor::Engine
