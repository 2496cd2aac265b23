#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class Light;
}

namespace Thalor::Framework::Modules {

/// Plays two looping curves on the light of its object, from a random start so that neighbours do not flicker in step.
/// A curve with fewer than two keys leaves its property alone.
class LightAnimator : public DynamicBehaviour {
public:
    AnimationCurve Range;
    AnimationCurve Intencity;
    float Speed = 0.1f;  ///< Curve time per second.

protected:
    void Start() override;
    void Update() override;

private:
    float m_Time = 0;
    Ref<Light> m_Light;
};

}  // namespace Thalor::Framework::Modules
