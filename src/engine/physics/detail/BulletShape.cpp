/*
 * Builds the Bullet shape for a solid inside this object's own storage and remembers the solid, so
 * that a later one can be compared with it.
 */
#include "engine/physics/detail/BulletShape.h"

#include "engine/physics/CollisionMesh.h"

namespace Thalor::Engine {

void BulletShape::Assign(const Solid& solid)
{
    m_Source = solid;
    const Vector3 extents = solid.Extents;
    switch (solid.Kind) {
    case Solid::Form::Box: m_Shape = &m_Storage.emplace<btBoxShape>(ToBullet(extents)); break;
    case Solid::Form::Sphere: m_Shape = &m_Storage.emplace<btSphereShape>(extents.x); break;
    case Solid::Form::Capsule:
        // Bullet measures a capsule's height between the centres of its caps. Half a height of 1
        // and a radius of 0.25 give 2 * 0.75 = 1.5.
        m_Shape = &m_Storage.emplace<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
        break;
    case Solid::Form::Mesh:
        m_Shape = &m_Storage.emplace<btScaledBvhTriangleMeshShape>(solid.Mesh->m_Tree.get(), ToBullet(extents));
        break;
    }
}

bool BulletShape::Matches(const Solid& solid) const
{
    constexpr float Tolerance = 1e-3f;
    return solid.Kind == m_Source.Kind && solid.Mesh == m_Source.Mesh &&
           glm::distance(solid.Extents, m_Source.Extents) < Tolerance;
}

}  // namespace Thalor::Engine
