#pragma once

#include <btBulletDynamicsCommon.h>

namespace Thalor::Engine {

class ContactTracker;

/// Bullet's dynamics world, set up to repeat exactly and to honour our rules on who touches whom. The user pointer of
/// every shape in it, other than a compound or an empty one, is that shape's ColliderProxy.
class BulletWorld {
public:
    BulletWorld();

    /// False when the world is full.
    bool Add(btRigidBody& body);
    void Remove(btRigidBody& body);
    /// The two bodies stop colliding with each other.
    void Add(btTypedConstraint& joint) { m_World.addConstraint(&joint, true); }
    void Remove(btTypedConstraint& joint) { m_World.removeConstraint(&joint); }

    void WakeNeighbours(const btRigidBody& body);
    void Advance(float stepLength) { m_World.stepSimulation(stepLength, 0); }
    void ReportContacts(ContactTracker& contacts);

private:
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    /// Not the usual tree, which rearranges itself by memory address and so would make every run different.
    bt32BitAxisSweep3 m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
};

}  // namespace Thalor::Engine
