#pragma once

#include "engine/core/Geometry.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace Thalor::Engine {

class CollisionMesh;

/// The space a collider fills at one moment, in world coordinates.
struct Solid {
    enum class Form : std::uint8_t { Box, Sphere, Capsule, Mesh };

    Form Kind = Form::Box;
    Vector3 Center{};
    Quaternion Rotation{1, 0, 0, 0};
    /// Half the size along each of its own axes; a capsule lies along y. For a mesh, the scale of its vertices.
    Vector3 Extents{};
    const CollisionMesh* Mesh = nullptr;

    Bounds GetBounds() const;

    /// Where a ray enters. A ray that starts inside a box, a sphere or a capsule does not hit it.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

    /// Where a sphere moved from one point to another first touches. The distance is that of its centre.
    std::optional<SurfaceHit> SweepSphere(Vector3 from, Vector3 to, float radius) const;

    /// A mesh counts as its surface only, and two meshes never overlap.
    bool Overlaps(const Solid& other) const;

    static Solid Sphere(Vector3 center, float radius) { return {Form::Sphere, center, {1, 0, 0, 0}, Vector3(radius)}; }
};

}  // namespace Thalor::Engine
