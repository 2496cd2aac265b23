#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Thalor::Framework {

/// Follows a target at a constant speed.
struct LinearSmoothing {
    float Value = 0;
    float Target = 0;

    /// `speed` is in units per second of game time. Returns the new Value.
    float Update(float speed) { return Value = Math::MoveTowards(Value, Target, Time::Delta() * speed); }
    void Reset(float value) { Value = Target = value; }
};

}  // namespace Thalor::Framework
