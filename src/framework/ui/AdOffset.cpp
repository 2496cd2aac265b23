/*
 * Shifts the anchors of elements while a switch shared by all of them is on. Apply starts from the
 * anchors saved at creation, so repeated calls do not add up. SetIsEnable reapplies only enabled
 * elements; the others catch up in OnEnable.
 */
#include "framework/ui/AdOffset.h"

#include "engine/scene/Scene.h"

namespace Thalor::Framework::UI {

void AdOffset::SetIsEnable(bool enable)
{
    if (std::exchange(*s_IsEnable, enable) == enable)
        return;
    for (AdOffset* offset : Scenes::FindAll<AdOffset>())
        if (offset->IsEnabled())
            offset->Apply();
}

void AdOffset::Apply()
{
    if (!m_Rect)
        return;
    const auto shift = [this](bool moves) { return IsEnable() && moves ? Offset : Vector2(0); };
    m_Rect->SetAnchors(m_SavedAnchorMin + shift(AnchorMin), m_SavedAnchorMax + shift(AnchorMax));
}

void AdOffset::OnCreate()
{
    m_Rect = RectTransform::Of(GetObject());
    m_SavedAnchorMin = m_Rect->AnchorMin();
    m_SavedAnchorMax = m_Rect->AnchorMax();
}

}  // namespace Thalor::Framework::UI
