#pragma once

#include "engine/physics/Solid.h"
#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

namespace Thalor::Engine {

/// Bullet's form of a solid, without its pose. It is held in place, so making one allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Solid& solid = {}) { Assign(solid); }
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    void Assign(const Solid& solid);

    /// Whether the solid still has this form and size, rounding errors aside.
    bool Matches(const Solid& solid) const;

    btCollisionShape& Get() { return *m_Shape; }

    /// Not for a mesh.
    const btConvexShape& Convex() const { return *static_cast<const btConvexShape*>(m_Shape); }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btScaledBvhTriangleMeshShape> m_Storage;
    btCollisionShape* m_Shape = nullptr;
    Solid m_Source;
};

inline btTransform PoseOf(const Solid& solid)
{
    return ToBullet(solid.Center, solid.Rotation);
}

}  // namespace Thalor::Engine
