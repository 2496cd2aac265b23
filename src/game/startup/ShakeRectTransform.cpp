/*
 * Moves both anchors by one random offset each frame, so the element keeps its size.
 */
#include "game/startup/ShakeRectTransform.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"

namespace Thalor::Game {

void ShakeRectTransform::Shake(float duration, float amount)
{
    // In mid-shake the anchors are not at rest.
    if (!m_Duration.IsEnabled()) {
        m_AnchorMin = m_Rect->AnchorMin();
        m_AnchorMax = m_Rect->AnchorMax();
    }
    m_Duration.Begin(duration);
    m_Amount = amount;
    SetEnabled(true);
}

void ShakeRectTransform::OnCreate()
{
    m_Rect = GetObject().Require<RectTransform>();
}

void ShakeRectTransform::Update()
{
    if (!m_Duration.IsEnabled())
        return SetEnabled(false);

    Vector2 offset(0);
    // The last step uses a zero offset, which restores the stored anchors exactly; the next frame
    // disables the component. Halfway through, an amount of 0.015 allows at most 0.0075 either
    // way.
    if (m_Duration.IsOver())
        m_Duration.End();
    else
        offset = Vector2{Random::Range(-m_Amount, m_Amount), Random::Range(-m_Amount, m_Amount)} *
                 (1 - m_Duration.Percent());
    m_Rect->SetAnchors(m_AnchorMin + offset, m_AnchorMax + offset);
}

}  // namespace Thalor::Game
