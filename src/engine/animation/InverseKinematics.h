#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Thalor::Engine {

class SceneObject;

/// Each moves the bone of its own name, by bending that bone's parent and grandparent.
enum class IkGoal : std::int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

/// Bends an animated pose so that hands and feet reach places and the head looks at a point. Places are in the world,
/// weights run from 0 to 1, and both hold until they are changed. A body that lacks a bone is left as it is.
/// The clips must rewrite the bones that it bends, as a model's do with those of its skin.
struct InverseKinematics {
    struct Target {
        Vector3 Position{0};
        float PositionWeight = 0;
        Quaternion Rotation{1, 0, 0, 0};
        float RotationWeight = 0;
    };

    /// Turns the bones "Spine", "Head", "LeftEye" and "RightEye", whose forward axes are where they face.
    struct Gaze {
        Vector3 Position{0};
        float Weight = 0;  ///< Scales the three below.
        float BodyWeight = 0;
        float HeadWeight = 1;
        float EyesWeight = 0;
        float ClampWeight = 0.5f;  ///< 0 lets a bone turn right round, 0.5 by 90 degrees, 1 not at all.
    };

    Gaze LookAt;
    std::array<Target, 4> Goals;

    /// Throws std::out_of_range for a value that is no goal.
    Target& Goal(IkGoal goal) { return Goals.at(static_cast<std::size_t>(goal)); }

    void Apply(SceneObject& body) const;
};

}  // namespace Thalor::Engine
