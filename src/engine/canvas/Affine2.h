#pragma once

#include "engine/core/Geometry.h"

namespace Thalor::Engine {

/// A map of the plane that moves, turns, scales and mirrors. It starts as the identity.
struct Affine2 {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin{0, 0};

    static Affine2 Moving(Vector2 offset) { return {.Origin = offset}; }
    static Affine2 Scaling(Vector2 scale, Vector2 pivot = {});
    /// Positive degrees turn the x axis towards the y axis.
    static Affine2 Turning(float degrees, Vector2 pivot = {});

    Vector2 Apply(Vector2 point) const { return Origin + ApplyToDirection(point); }
    Vector2 ApplyToDirection(Vector2 direction) const { return AxisX * direction.x + AxisY * direction.y; }
    /// The smallest upright rectangle round the mapped one.
    Rect BoundsOf(const Rect& rect) const;
    /// None when the map flattens the plane.
    std::optional<Affine2> Inverse() const;

    /// Applies `first`, then this.
    Affine2 operator*(const Affine2& first) const
    {
        return {ApplyToDirection(first.AxisX), ApplyToDirection(first.AxisY), Apply(first.Origin)};
    }
    bool operator==(const Affine2&) const = default;
};

}  // namespace Thalor::Engine
