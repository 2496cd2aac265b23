#include "engine/physics/detail/PhysicsWorld.h"

namespace Thalor::Engine {

void PhysicsWorld::StepPhysics(float stepLength)
{
    Dynamics.Advance(stepLength);
    // No handler runs before the contacts are delivered, so the list holds all through the loop.
    for (ColliderProxy* collider : Colliders.TriggerListeners())
        FindOverlaps(*collider);
    Contacts.Deliver();
}

void PhysicsWorld::BeforeUpdate()
{
    Dynamics.Present(Time::PhysicsStepShare());
}

void PhysicsWorld::AfterLateUpdate()
{
    // The index would come up to date at the next query anyway. Doing it here puts the cost in the frame that moved
    // things, and the next frame's first query, often the player's aim, finds it ready.
    Colliders.Refresh();
}

void PhysicsWorld::FindOverlaps(ColliderProxy& collider)
{
    Colliders.Refresh();
    Colliders.ForEachIn(collider.Box, [&](const ColliderProxy& other) {
        const bool eitherIsTrigger = collider.Owner.IsTrigger() || other.Owner.IsTrigger();
        if (eitherIsTrigger && collider.MayTouch(other) && collider.Shape.Overlaps(other.Shape))
            Contacts.AddOverlap(collider, other);
    });
}

}  // namespace Thalor::Engine
