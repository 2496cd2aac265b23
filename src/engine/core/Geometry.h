#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Thalor::Engine {

/// An upright rectangle, given by its corner of least x and y.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vector2 p) const { return p.x >= X && p.x < XMax() && p.y >= Y && p.y < YMax(); }
    bool Overlaps(const Rect& o) const { return o.XMax() > X && o.X < XMax() && o.YMax() > Y && o.Y < YMax(); }
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;  ///< Of unit length.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
    bool operator==(const Ray&) const = default;
};

/// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vector3 Normal = Axis::Up;
    float Distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    float SignedDistance(Vector3 point) const { return glm::dot(Normal, point) + Distance; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
    bool operator==(const Plane&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half the size.

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest upright box round this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Thalor::Engine
