#pragma once

#include "engine/core/Time.h"
#include "framework/core/math/Nearness.h"

namespace Thalor::Framework {

/// Follows a target by covering a share of the remaining distance each frame.
template <class T, bool IsAngle = false>
struct FactorSmoothing {
    T Current = T{} * 0.0f;
    T Target = Current;

    /// `smoothing` is the share per second. Returns the new Current.
    T Update(float smoothing, bool useRealTime = false)
    {
        if (HasArrived(Current, Target))
            return Current;
        const float share = (useRealTime ? Time::RealDelta() : Time::Delta()) * smoothing;
        if constexpr (IsAngle)
            return Current = Math::LerpAngle(Current, Target, share);
        else
            return Current = Math::Lerp(Current, Target, share);
    }

    void Reset(T value) { Current = Target = value; }

    /// The shortest turn from Current to Target.
    float DeltaAngle() const requires IsAngle { return Math::DeltaAngle(Current, Target); }
};

using LerpSmoothing = FactorSmoothing<float>;
using LerpSmoothing2 = FactorSmoothing<Vector2>;
using LerpSmoothing3 = FactorSmoothing<Vector3>;
using LerpSmoothing4 = FactorSmoothing<Vector4>;
using LerpSmoothingColor = FactorSmoothing<Color>;
/// Takes the shorter arc, and wraps neither value.
using LerpSmoothingAngle = FactorSmoothing<float, true>;

}  // namespace Thalor::Framework
