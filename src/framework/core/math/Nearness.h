#pragma once

#include "engine/core/Color.h"

namespace Thalor::Framework {

// Whether a smoothed value has arrived: exactly for a number, and within 0.00001 for anything with several components.

inline bool HasArrived(float current, float target)
{
    return current == target;
}

template <glm::length_t Length>
bool HasArrived(glm::vec<Length, float> current, glm::vec<Length, float> target)
{
    constexpr float SquaredTolerance = 1e-10f;
    return glm::dot(target - current, target - current) < SquaredTolerance;
}

inline bool HasArrived(Color current, Color target)
{
    return HasArrived(current.ToVector(), target.ToVector());
}

}  // namespace Thalor::Framework
