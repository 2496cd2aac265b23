#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

#include <array>

namespace Thalor::Engine {

/// The volume that a projection sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// May be true for a box just outside a corner; never false for one that is seen.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vector4, 6> m_Planes{};
};

}  // namespace Thalor::Engine
