#pragma once

#include "engine/core/Geometry.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Thalor::Engine {

/// Triangles sorted into a search tree. Immutable, so any number of colliders may share one.
class CollisionMesh {
public:
    /// Three indices make a triangle. Throws std::invalid_argument without triangles or for an index out of range.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    ~CollisionMesh();

    std::span<const Vector3> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    const Bounds& GetBounds() const { return m_Bounds; }

    /// Where a segment in the mesh's own space first crosses a triangle, from either side.
    std::optional<SurfaceHit> Linecast(Vector3 from, Vector3 to) const;

private:
    friend class BulletShape;

    std::vector<Vector3> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    Bounds m_Bounds;
    std::unique_ptr<btTriangleIndexVertexArray> m_Triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_Tree;
};

}  // namespace Thalor::Engine
