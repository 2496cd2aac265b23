#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Thalor::Engine {

/// Where text or laid-out children sit in their box: nine places, numbered row by row.
enum class TextAnchor : std::uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// The column of a `TextAnchor`.
enum class TextAlignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// The anchor in the same row and the given column.
constexpr TextAnchor WithColumn(TextAnchor anchor, TextAlignment column)
{
    return static_cast<TextAnchor>(static_cast<int>(anchor) / 3 * 3 + static_cast<int>(column));
}

/// The share of the spare room that lies left of (x) and above (y) what is anchored: 0, 0.5 or 1.
inline Vector2 SpareShare(TextAnchor anchor)
{
    return Vector2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace Thalor::Engine
