#pragma once

#include "engine/canvas/RectTransform.h"

namespace Thalor::Framework::UI {

/// Moves its element out of the way of the banner advert.
class AdOffset : public Component {
public:
    Vector2 Offset{0, 0.08f};  ///< Shares of the parent.
    bool AnchorMin = true;     ///< Which anchors move.
    bool AnchorMax = false;

    /// Whether the banner shows.
    static bool IsEnable() { return s_IsEnable; }
    static void SetIsEnable(bool enable);

    void Apply();

protected:
    void OnCreate() override;
    void OnEnable() override { Apply(); }

private:
    static inline RunWide<bool> s_IsEnable;
    Ref<RectTransform> m_Rect;
    Vector2 m_SavedAnchorMin{0};
    Vector2 m_SavedAnchorMax{0};
};

}  // namespace Thalor::Framework::UI
