#pragma once

#include "engine/core/Facility.h"
#include "engine/physics/detail/ColliderIndex.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Simulation.h"

namespace Thalor::Engine {

/// The physics facility. The index answers queries and finds trigger overlaps; the simulation moves dynamic bodies.
/// A crowd of animated characters is in the first only, which is what keeps it cheap.
class PhysicsWorld : public FacilityOf<PhysicsWorld> {
public:
    ColliderIndex Colliders;
    ContactTracker Contacts;
    Simulation Dynamics{Colliders, Contacts};

    void StepPhysics(float stepLength) override;
    void BeforeUpdate() override;
    void AfterLateUpdate() override;

private:
    void FindOverlaps(ColliderProxy& collider);
};

}  // namespace Thalor::Engine
