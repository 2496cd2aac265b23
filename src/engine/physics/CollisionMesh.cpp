/*
 * Builds a Bullet search tree over a list of triangles and finds where a segment first meets it.
 * The tree points to the index array, which in turn points into the two vectors. None of these may
 * change or go away while the tree is in use.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <stdexcept>

namespace Thalor::Engine {
namespace {

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet takes the returned fraction as its new limit and then reports nearer triangles only,
    // so the last normal kept belongs to the nearest hit.
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override
    {
        Normal = FromBullet(normal);
        return fraction;
    }

    std::optional<Vector3> Normal;
};

}  // namespace

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices))
{
    // The empty test must come first, as an empty range has no maximum. With 4 vertices, index 3
    // passes and 4 throws.
    if (m_Indices.empty() || m_Indices.size() % 3 != 0 || std::ranges::max(m_Indices) >= m_Vertices.size())
        throw std::invalid_argument("A collision mesh needs whole triangles that index its own vertices.");

    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(m_Indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(m_Vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m_Vertices.data());
    part.m_vertexStride = sizeof(Vector3);

    m_Triangles = std::make_unique<btTriangleIndexVertexArray>();
    m_Triangles->addIndexedMesh(part);
    m_Tree = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true);
    m_Bounds = Bounds::FromCorners(FromBullet(m_Tree->getLocalAabbMin()), FromBullet(m_Tree->getLocalAabbMax()));
}

CollisionMesh::~CollisionMesh() = default;

std::optional<SurfaceHit> CollisionMesh::Linecast(Vector3 from, Vector3 to) const
{
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    m_Tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.Normal)
        return std::nullopt;
    // The fraction runs from 0 to 1 along the segment: 0.25 of a length of 10 is a distance of
    // 2.5.
    const float fraction = nearest.m_hitFraction;
    return SurfaceHit{glm::mix(from, to, fraction), *nearest.Normal, glm::distance(from, to) * fraction};
}

}  // namespace Thalor::Engine
