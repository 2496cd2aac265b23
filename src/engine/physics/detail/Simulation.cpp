#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ColliderIndex.h"
#include "engine/physics/detail/SimulatedBody.h"

#include <algorithm>

namespace Thalor::Engine {
namespace {

constexpr float AdmissionMargin = 0.15f;
// An obstacle last needed in step 10 is still followed in steps 11 to 15; in step 16 its count
// reaches 6 and it is released.
constexpr int StepsKeptUnneeded = 5;
/// An obstacle that moves farther in one step was put there, and throws nothing aside with that speed.
constexpr float LongestStride = 1;

}  // namespace

/// Stands in Bullet's world for a collider that physics does not move.
struct Obstacle {
    ColliderProxy* Source = nullptr;
    BulletShape Shape;
    btRigidBody Body{0, nullptr, nullptr};
    int StepsUnneeded = 0;

    void Become(ColliderProxy& collider)
    {
        Source = &collider;
        Shape.Assign(collider.Shape);
        Shape.Get().setUserPointer(&collider);
        Body.setCollisionShape(&Shape.Get());
        Body.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet multiplies the two sides' values, so these leave the choice to the dynamic body.
        Body.setFriction(1);
        Body.setRestitution(1);
        Body.setWorldTransform(PoseOf(collider.Shape));
        // Bullet derives a kinematic body's velocity from the way between these two transforms. A
        // reused obstacle would otherwise seem to have raced here from its former place.
        Body.setInterpolationWorldTransform(Body.getWorldTransform());
        StepsUnneeded = 0;
    }

    void Follow()
    {
        const btTransform pose = PoseOf(Source->Shape);
        const bool moved = !(pose == Body.getWorldTransform());
        if (pose.getOrigin().distance(Body.getWorldTransform().getOrigin()) > LongestStride)
            Body.setInterpolationWorldTransform(pose);
        Body.setWorldTransform(pose);
        // Bullet works out velocities only for kinematic bodies that are awake, so an obstacle put
        // to sleep below would otherwise keep the speed of its last move.
        Body.setLinearVelocity({0, 0, 0});
        Body.setAngularVelocity({0, 0, 0});
        Body.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    }

    bool IsOutdated() const
    {
        return StepsUnneeded > StepsKeptUnneeded || Source->IsDynamic() || !Shape.Matches(Source->Shape);
    }
};

Simulation::Simulation(ColliderIndex& colliders, ContactTracker& contacts)
    : m_Colliders(colliders), m_Contacts(contacts), m_World(std::make_unique<BulletWorld>())
{}

Simulation::~Simulation() = default;

void Simulation::Add(SimulatedBody& body)
{
    body.Restart();
    m_Bodies.insert(std::ranges::upper_bound(m_Bodies, body.Depth(), {}, &SimulatedBody::Depth), &body);
}

void Simulation::Remove(SimulatedBody& body)
{
    body.Leave(*m_World);
    std::erase(m_Bodies, &body);
}

void Simulation::Dismiss(ColliderProxy& collider)
{
    if (!collider.StandIn)
        return;
    // Has to come before Release, which takes the body out of the world and clears StandIn.
    m_World->WakeNeighbours(collider.StandIn->Body);
    Release(collider);
}

void Simulation::Advance(float stepLength)
{
    // Without bodies the steps still go on until the last obstacle has aged out.
    if (m_Bodies.empty() && m_Obstacles.empty())
        return;
    for (SimulatedBody* body : m_Bodies)
        body->BeginStep(*m_World, stepLength);
    for (SimulatedBody* body : m_Bodies)
        body->UpdateJoint(*m_World);

    m_Colliders.Refresh();
    UpdateObstacles();
    for (const SimulatedBody* body : m_Bodies)
        AdmitObstaclesNear(*body, stepLength);

    m_World->Advance(stepLength);
    m_World->ReportContacts(m_Contacts);
    for (SimulatedBody* body : m_Bodies)
        body->EndStep(m_Colliders, m_Contacts);
    Present(1);
}

void Simulation::Present(float share)
{
    for (SimulatedBody* body : m_Bodies)
        body->Present(share);
}

void Simulation::UpdateObstacles()
{
    // Runs backwards because Release erases from m_Obstacles: whatever moves into the gap has
    // already been visited.
    for (size_t i = m_Obstacles.size(); i-- > 0;) {
        Obstacle& obstacle = *m_Obstacles[i];
        ++obstacle.StepsUnneeded;
        if (obstacle.IsOutdated())
            Release(*obstacle.Source);
        else
            obstacle.Follow();
    }
}

void Simulation::AdmitObstaclesNear(const SimulatedBody& body, float stepLength)
{
    Bounds reach = body.Reach(stepLength);
    reach.Extents += AdmissionMargin;
    m_Colliders.ForEachIn(reach, [&](ColliderProxy& collider) {
        if (collider.StandIn)
            collider.StandIn->StepsUnneeded = 0;
        else if (!collider.Owner.IsTrigger() && !collider.IsDynamic() && body.MayTouch(collider))
            m_Newcomers.push_back(&collider);
    });
    // Obstacles enter Bullet's world in the order of their serials, whatever order the index found
    // them in.
    std::ranges::sort(m_Newcomers, {}, &ColliderProxy::Serial);
    for (ColliderProxy* collider : m_Newcomers)
        Admit(*collider);
    m_Newcomers.clear();
}

void Simulation::Admit(ColliderProxy& collider)
{
    if (m_SpareObstacles.empty())
        m_SpareObstacles.push_back(std::make_unique<Obstacle>());
    Obstacle& obstacle = *m_SpareObstacles.back();
    obstacle.Become(collider);
    obstacle.Follow();
    // If the world does not take the body, the obstacle stays among the spares and StandIn stays
    // null, so the collider is tried again when a body is next near it.
    if (!m_World->Add(obstacle.Body))
        return;
    collider.StandIn = &obstacle;
    m_Obstacles.push_back(std::move(m_SpareObstacles.back()));
    m_SpareObstacles.pop_back();
}

void Simulation::Release(ColliderProxy& collider)
{
    Obstacle* obstacle = std::exchange(collider.StandIn, nullptr);
    m_World->Remove(obstacle->Body);
    const auto place = std::ranges::find(m_Obstacles, obstacle, &std::unique_ptr<Obstacle>::get);
    m_SpareObstacles.push_back(std::move(*place));
    m_Obstacles.erase(place);
}

}  // namespace Thalor::Engine
