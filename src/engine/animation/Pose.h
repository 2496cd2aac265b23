#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Thalor::Engine {

/// One node's place in its parent.
struct BonePose {
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
};

/// One entry for each bone of a Rig.
using Pose = std::vector<BonePose>;

/// `share` runs from 0 to 1.
inline Vector3 Blend(Vector3 from, Vector3 to, float share)
{
    return from + (to - from) * share;
}

/// Takes the short way. Between neighbouring keys and poses this cannot be told from a true arc, at a fraction of its
/// cost.
inline Quaternion Blend(Quaternion from, Quaternion to, float share)
{
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

inline BonePose Blend(const BonePose& from, const BonePose& to, float share)
{
    return {Blend(from.Position, to.Position, share), Blend(from.Rotation, to.Rotation, share),
            Blend(from.Scale, to.Scale, share)};
}

}  // namespace Thalor::Engine
