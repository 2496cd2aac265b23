/*
 * Works out overlaps, ray hits and enclosing boxes from corners or from centre and extents.
 */
#include "engine/core/Geometry.h"

namespace Thalor::Engine {

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // The upper corner is raised to at least min, so sizes never go negative: x ranges 0..2 and
    // 5..6 give 5..5, width 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Plane Plane::Through(Vector3 point, Vector3 normal)
{
    const Vector3 unit = Math::Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    // A parallel ray divides by zero; the infinity or NaN fails isfinite below.
    const float distance = -SignedDistance(ray.Origin) / glm::dot(Normal, ray.Direction);
    return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(glm::abs(Center - other.Center), Extents + other.Extents));
}

void Bounds::Encapsulate(Vector3 point)
{
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    // Absolute columns add up each axis's reach: extents (2, 1, 1) turned 90 degrees about z
    // become (1, 2, 1).
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {Vector3(matrix * Vector4(Center, 1)), reach * Extents};
}

}  // namespace Thalor::Engine
