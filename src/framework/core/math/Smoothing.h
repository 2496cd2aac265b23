#pragma once

#include "engine/core/Math.h"

namespace Thalor::Framework {

enum class SmoothType : int32_t {
    Damp,              ///< SmoothTime alone.
    DampSpeed,         ///< And MaxSpeed.
    DampSpeedAndTime,  ///< And DeltaTimeFactor.
};

struct SmoothingParameters {
    Framework::SmoothType SmoothType = Framework::SmoothType::Damp;
    float SmoothTime = 0.3f;          ///< Roughly the seconds that it takes to arrive.
    float MaxSpeed = Math::Infinity;  ///< Units per second.
    float DeltaTimeFactor = 1;
};

/// Follows a target on a critically damped spring, which never overshoots. Moving the target keeps the velocity.
template <class T, bool IsAngle = false>
class DampedSmoothing {
public:
    T Target{};

    T Current() const { return m_Current; }
    /// Also stops the motion.
    void SetCurrent(T value)
    {
        m_Current = value;
        m_CurrentVelocity = T{};
    }
    void Reset(T value) { SetCurrent(Target = value); }

    /// One frame's step, or none at time scale 0. Returns the new current value.
    T Update(const SmoothingParameters& parameters);

    /// The shortest turn from the current value to the target.
    float DeltaAngle() const requires IsAngle { return Math::DeltaAngle(m_Current, Target); }

private:
    void Step(float smoothTime, float maxSpeed, float deltaTime);

    T m_Current{};
    T m_CurrentVelocity{};
};

using Smoothing = DampedSmoothing<float>;
using Smoothing2 = DampedSmoothing<Vector2>;
using Smoothing3 = DampedSmoothing<Vector3>;
using Smoothing4 = DampedSmoothing<Vector4>;
/// Takes the shorter arc, and wraps neither value.
using SmoothingAngle = DampedSmoothing<float, true>;

}  // namespace Thalor::Framework
