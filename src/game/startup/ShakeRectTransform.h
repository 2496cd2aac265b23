#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class RectTransform;
}

namespace Thalor::Game {

/// Jolts its element about, less and less, and puts it back. It is enabled only while it shakes.
class ShakeRectTransform : public Component {
public:
    /// Seconds of game time, and a share of the parent's size.
    void Shake(float duration, float amount);

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<RectTransform> m_Rect;
    Framework::TimeWatch m_Duration;
    float m_Amount = 0;
    Vector2 m_AnchorMin{0};
    Vector2 m_AnchorMax{0};
};

}  // namespace Thalor::Game
