#include "engine/canvas/UiButton.h"

namespace Thalor::Engine {

namespace {

constexpr float HoverSwell = 2;
constexpr float PressSwell = -3;

/// Nearer than this the swell is at rest, so that the label settles on exact pixels.
constexpr float RestingGap = 0.05f;

}  // namespace

void UiButton::LateUpdate()
{
    const WidgetState state = State();
    const float wanted = state == WidgetState::Pressed       ? PressSwell
                         : state == WidgetState::Highlighted ? HoverSwell
                                                             : 0;
    m_Swell = std::abs(wanted - m_Swell) < RestingGap ? wanted : Math::Lerp(m_Swell, wanted, FadeStep());
    UiSelectable::LateUpdate();
}

}  // namespace Thalor::Engine
