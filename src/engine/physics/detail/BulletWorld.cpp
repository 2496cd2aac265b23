/*
 * Runs Bullet's dynamics world under the engine's rules on which colliders may meet. During a step
 * CollidePair judges each pair of bodies whose boxes overlap, and ShapesMayTouch judges the
 * children of compounds. The contact points that remain in the dispatcher's manifolds are read
 * afterwards by ReportContacts, which finds the two colliders through the shapes' user pointers.
 * The child callbacks and the sleep time are Bullet globals, so they hold for every world in the
 * process.
 */
#include "engine/physics/detail/BulletWorld.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ContactTracker.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace Thalor::Engine {
namespace {

constexpr int MaxObjects = 8192;
constexpr int PooledPairs = 1024;
constexpr Vector3 WorldExtents{2000};
constexpr float SecondsStillBeforeSleep = 0.7f;
constexpr float TouchingDistance = 0.005f;
/// Deeper overlaps are undone by moving the bodies apart, which leaves no speed in them.
constexpr float ShallowOverlap = 0.01f;

btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return sizes;
}

const ColliderProxy* ColliderOf(const btCollisionShape& shape)
{
    return static_cast<const ColliderProxy*>(shape.getUserPointer());
}

const ColliderProxy* ColliderOf(const btCollisionObject& object, int childIndex)
{
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound())
        return ColliderOf(shape);
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Bullet can give -1 where it has no child to name. Clamping turns that into the first child,
    // so a contact still finds a collider.
    return ColliderOf(*compound.getChildShape(Math::Clamp(childIndex, 0, compound.getNumChildShapes() - 1)));
}

/// A compound passes here, and is asked again child by child.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b)
{
    return !ColliderOf(*a) || !ColliderOf(*b) || ColliderOf(*a)->MayTouch(*ColliderOf(*b));
}

/// Asked in every step, so that a change of layer or ignore list also parts a pair that is touching.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    const auto shapeOf = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape();
    };
    if (ShapesMayTouch(shapeOf(pair.m_pProxy0), shapeOf(pair.m_pProxy1))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        // Destroying the pair's algorithm also releases its manifold, so old contacts stop acting
        // at once. The memory belongs to the dispatcher's pool, hence the destructor call and the
        // separate freeing. The pair's pointer is already null, which lets the default callback
        // make a new algorithm if the two may touch again.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

}  // namespace

BulletWorld::BulletWorld()
    : m_Configuration(PoolSizes()), m_Broadphase(ToBullet(-WorldExtents), ToBullet(WorldExtents), MaxObjects, nullptr,
                                                 /*disableRaycastAccelerator=*/true)
{
    gCompoundChildShapePairCallback = ShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = ShapesMayTouch;
    gDeactivationTime = SecondsStillBeforeSleep;
    m_Dispatcher.setNearCallback(CollidePair);
    // Bullet compares this with the contact distance, which is negative in an overlap: at -0.02
    // the bodies are moved apart, at -0.005 they are pushed by speed.
    m_World.getSolverInfo().m_splitImpulsePenetrationThreshold = -ShallowOverlap;
}

bool BulletWorld::Add(btRigidBody& body)
{
    // The broadphase has a fixed number of places, so a body is refused before they run out.
    if (m_World.getNumCollisionObjects() >= MaxObjects - 1)
        return false;
    m_World.addRigidBody(&body);
    return true;
}

void BulletWorld::Remove(btRigidBody& body)
{
    m_World.removeRigidBody(&body);
}

// Has to run before the body is removed, because its manifolds go with it.
void BulletWorld::WakeNeighbours(const btRigidBody& body)
{
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0 && (manifold.getBody0() == &body || manifold.getBody1() == &body)) {
            manifold.getBody0()->activate();
            manifold.getBody1()->activate();
        }
    }
}

void BulletWorld::ReportContacts(ContactTracker& contacts)
{
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points for surfaces that are merely close. A gap of 0.01 counts only if
            // the solver pushed there during the step; a gap of 0.004 counts either way.
            if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() <= 0)
                continue;
            contacts.AddCollision(
                *ColliderOf(*manifold.getBody0(), point.m_index0), *ColliderOf(*manifold.getBody1(), point.m_index1),
                FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB), -point.getDistance());
        }
    }
}

}  // namespace Thalor::Engine
