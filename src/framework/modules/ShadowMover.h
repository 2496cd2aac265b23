#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Modules {

/// Lets its object drift round the place where it started, along two looping curves. It ignores the pause.
class ShadowMover : public DynamicBehaviour {
public:
    AnimationCurve MovementX;
    AnimationCurve MovementZ;
    float Scale = 0.1f;  ///< Metres per unit of the curves.
    float Speed = 0.1f;  ///< Curve time per second.

protected:
    void Start() override;
    void Update() override;

private:
    float m_Time = 0;
    Vector3 m_InitialPos{};
};

}  // namespace Thalor::Framework::Modules
