#pragma once

#include "engine/core/Geometry.h"

#include <any>
#include <string>

namespace Thalor::Framework::GUI {

enum class Visibility : uint8_t {
    Visible = 0,
    Hidden = 1,     ///< Keeps its room, but is not drawn and gets no events.
    Collapsed = 2,  ///< Hidden, with no size and no margin.
};

enum class VerticalAlignment : uint8_t { Top = 0, Center = 1, Bottom = 2, Stretch = 3 };
enum class HorizontalAlignment : uint8_t { Left = 0, Center = 1, Right = 2, Stretch = 3 };
/// Either of the two, for layouts that treat both axes alike.
enum class AxisAlignment : uint8_t { Start = 0, Center = 1, End = 2, Stretch = 3 };

enum class Dock : uint8_t { Left = 0, Top = 1, Right = 2, Bottom = 3 };
enum class Orientation : uint8_t { Horizontal = 0, Vertical = 1 };

constexpr Orientation Across(Orientation axis)
{
    return axis == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}

/// A stretch of one axis.
struct Extent {
    float Start = 0;
    float Length = 0;

    float End() const { return Start + Length; }
    float Middle() const { return Start + Length * 0.5f; }
    /// A piece of this length about the same middle; it sticks out at both ends when it is the longer.
    Extent Centered(float length) const { return {Start + (Length - length) * 0.5f, length}; }
};

inline float Along(Vector2 vector, Orientation axis)
{
    return vector[int(axis)];
}
inline Extent Along(const Rect& rect, Orientation axis)
{
    return {Along(rect.Min(), axis), Along(rect.Size(), axis)};
}
/// The rectangle that covers `along` on the axis and `across` on the other one.
Rect MakeRect(Orientation axis, Extent along, Extent across);

/// A margin or a padding.
struct Thickness {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static const Thickness Empty;

    constexpr Thickness() = default;
    constexpr explicit Thickness(float all) : Thickness(all, all) {}
    constexpr Thickness(float leftAndRight, float topAndBottom)
        : Thickness(leftAndRight, topAndBottom, leftAndRight, topAndBottom)
    {}
    constexpr Thickness(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    {}

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
    float Before(Orientation axis) const { return axis == Orientation::Horizontal ? Left : Top; }
    float After(Orientation axis) const { return axis == Orientation::Horizontal ? Right : Bottom; }
    /// What is left inside; its size may be negative.
    Rect Shrink(const Rect& rect) const;

    std::string ToString() const;
    bool operator==(const Thickness&) const = default;
};

inline constexpr Thickness Thickness::Empty{};

/// A width and a height. A negative one throws std::invalid_argument, and changing Empty std::logic_error.
class Size {
public:
    static Size Empty();

    Size() = default;
    Size(float width, float height);
    explicit Size(Vector2 vector) : Size(vector.x, vector.y) {}
    explicit operator Vector2() const { return m_Value; }

    bool IsEmpty() const { return Width() < 0; }
    float Width() const { return m_Value.x; }
    float Height() const { return m_Value.y; }
    void SetWidth(float width) { Set(m_Value.x, width, "Width"); }
    void SetHeight(float height) { Set(m_Value.y, height, "Height"); }

    std::string ToString() const;
    bool operator==(const Size&) const = default;

private:
    void Set(float& member, float value, std::string_view name);

    Vector2 m_Value{};
};

/// For an application to hand to drawing code of its own.
struct PaintParameters {
    Vector2 ScreenOffset{};
    std::any UserData{};
};

}  // namespace Thalor::Framework::GUI
