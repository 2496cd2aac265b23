#pragma once

#include "engine/core/Geometry.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace Thalor::Engine {

class CollisionMesh;
class Transform;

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

/// A shape in its object's own space: what a collider is made of, whatever its object's pose.
struct LocalSolid {
    Solid::Form Kind = Solid::Form::Box;
    Vector3 Center{};
    Quaternion Tilt{1, 0, 0, 0};  ///< How a capsule is turned from lying along y.
    /// A box's size; a sphere's radius in x; a capsule's radius in x and its height from tip to tip in y.
    Vector3 Size{1};
    const CollisionMesh* Mesh = nullptr;

    /// The space it fills when its object has this transform. A shape that is scaled to nothing still has an inside,
    /// and a mesh collider without a mesh is a point.
    Solid PlacedBy(const Transform& transform) const;
};

}  // namespace Thalor::Engine
