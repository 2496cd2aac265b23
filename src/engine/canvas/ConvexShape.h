#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <span>

namespace Thalor::Engine {

/// The points p with dot(Normal, p - Point) >= 0.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;

    /// The four that bound a rectangle.
    static std::array<HalfPlane, 4> SidesOf(const Rect& rect);
};

/// A textured rectangle from which straight cuts take pieces away.
class ConvexShape {
public:
    struct Corner {
        Vector2 Position;
        Vector2 Uv;
    };

    static constexpr size_t MaxCuts = 8;

    ConvexShape(const Rect& area, const Rect& uv);

    /// In order round the shape; fewer than three when nothing is left.
    std::span<Corner> Corners() { return {m_Corners.data(), m_Count}; }

    /// Keeps what lies in the half plane.
    void Cut(const HalfPlane& kept);

private:
    std::array<Corner, 4 + MaxCuts> m_Corners;  ///< A cut adds at most one.
    size_t m_Count = 4;
};

}  // namespace Thalor::Engine
