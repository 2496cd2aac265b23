/*
 * Holds a colour as four floats with channel-wise arithmetic, named constants and a blend. The
 * operators do not clamp, so results may leave 0..1.
 */
#pragma once

#include "engine/core/Math.h"

namespace Thalor::Engine {

/// A colour as a designer picks it: sRGB, 0..1, alpha not multiplied in.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        // 0xE8B23A gives R = 232 / 255, G = 178 / 255 and B = 58 / 255; bits above the lowest 24
        // are ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vector4 ToVector() const { return {R, G, B, A}; }

    // Alpha takes part in all four operators: scaling by 0.5 also halves the opacity.
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    constexpr bool operator==(const Color&) const = default;

    // Defined below the struct, because a constexpr member of type Color needs the complete type.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};

namespace Math {
constexpr Color Lerp(Color from, Color to, float t)
{
    // Only the factor is clamped, so a t of 1.5 gives `to`. Halfway from Red to Clear is {0.5, 0,
    // 0, 0.5}.
    return from + (to - from) * Clamp01(t);
}
}  // namespace Math

}  // namespace Thalor::Engine
