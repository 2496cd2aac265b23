#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace Thalor::Engine {

/// What counts as walkable, and how finely the ground is examined. Lengths are in metres.
struct NavMeshSettings {
    std::optional<Bounds> Area;  ///< Only ground in here is baked; the time taken grows with its area.
    float AgentRadius = 0.5f;    ///< Distance kept from walls and drops.
    float AgentHeight = 2;
    float StepHeight = 0.4f;
    float MaxSlope = 45;  ///< Degrees.
    float CellSize = 0.25f;
};

}  // namespace Thalor::Engine
