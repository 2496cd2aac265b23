/*
 * Holds one length per side in the order left, top, right, bottom, on which the brace initialisers
 * in All and operator* rely.
 */
#pragma once

#include "engine/core/Geometry.h"

namespace Thalor::Engine {

/// A length for each side of a rectangle.
struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Edges All(float length) { return {length, length, length, length}; }

    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
    // What the sides take from a size: {1, 2, 3, 4} gives {4, 6}.
    Vector2 Total() const { return {Horizontal(), Vertical()}; }

    constexpr Edges operator*(float k) const { return {Left * k, Top * k, Right * k, Bottom * k}; }
    bool operator==(const Edges&) const = default;
};

}  // namespace Thalor::Engine
