#pragma once

#include "framework/core/scenes/Fading.h"
#include "framework/ui/RectMask.h"

namespace Thalor::Framework::UI {

/// An iris: opens or closes the hole of its object's RectMask round a point, at the pace of its object's Fading.
class HoleFadeScreen : public Component {
public:
    float AspectRatio = 1;  ///< Of the hole: width over height.

    const Ref<Fading>& GetFading() const { return m_Fading; }
    const Ref<RectMask>& Mask() const { return m_Mask; }

    void FadeIn(Vector2 screenPosition);
    /// The screen stays covered afterwards.
    void FadeOut(Vector2 screenPosition);
    /// These two do nothing without a main camera.
    void FadeInWorldPosition(Vector3 worldPosition);
    void FadeOutWorldPosition(Vector3 worldPosition);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Begin(Vector2 screenPosition, bool out);

    Ref<Fading> m_Fading;
    Ref<RectMask> m_Mask;
    Vector2 m_FillSize{0};  ///< Of the hole when it is fully open.
    Vector2 m_HoleScreenPosition{0};
    bool m_Out = false;
};

}  // namespace Thalor::Framework::UI
