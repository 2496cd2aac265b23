#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string_view>

// The stored parts of the engine's value types: their names and their order, for both forms and both directions.
// `visit(name, part)` may write the part, so a writer passes a copy of its value.

namespace Thalor::Framework::IO {

template <class T>
concept Composite = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Plane> ||
    std::same_as<T, Bounds> || std::same_as<T, Ray> || std::same_as<T, Matrix4>;

void VisitParts(Vector2& vector, const auto& visit)
{
    visit("X", vector.x);
    visit("Y", vector.y);
}

void VisitParts(Vector3& vector, const auto& visit)
{
    visit("X", vector.x);
    visit("Y", vector.y);
    visit("Z", vector.z);
}

template <class T>
requires std::same_as<T, Vector4> || std::same_as<T, Quaternion>
void VisitParts(T& value, const auto& visit)
{
    visit("W", value.w);
    visit("X", value.x);
    visit("Y", value.y);
    visit("Z", value.z);
}

void VisitParts(Color& color, const auto& visit)
{
    visit("A", color.A);
    visit("B", color.B);
    visit("G", color.G);
    visit("R", color.R);
}

void VisitParts(Rect& rect, const auto& visit)
{
    visit("X", rect.X);
    visit("Y", rect.Y);
    visit("Width", rect.Width);
    visit("Height", rect.Height);
}

void VisitParts(Plane& plane, const auto& visit)
{
    visit("Normal", plane.Normal);
    visit("Distance", plane.Distance);
    plane.Normal = Math::Normalized(plane.Normal);
}

void VisitParts(Bounds& bounds, const auto& visit)
{
    Vector3 size = bounds.Size();
    visit("Center", bounds.Center);
    visit("Size", size);
    bounds.Extents = size * 0.5f;
}

void VisitParts(Ray& ray, const auto& visit)
{
    visit("Origin", ray.Origin);
    visit("Direction", ray.Direction);
    ray.Direction = Math::Normalized(ray.Direction);
}

/// Row by row: "M01" is row 0, column 1.
void VisitParts(Matrix4& matrix, const auto& visit)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const char name[] = {'M', char('0' + row), char('0' + column), '\0'};
            visit(name, matrix[column][row]);
        }
    }
}

}  // namespace Thalor::Framework::IO
