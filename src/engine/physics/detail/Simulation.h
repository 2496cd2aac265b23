#pragma once

#include <memory>
#include <vector>

namespace Thalor::Engine {

class BulletWorld;
class ColliderIndex;
class ContactTracker;
class SimulatedBody;
struct ColliderProxy;
struct Obstacle;

/// Moves the dynamic bodies. Bullet sees those, and of all other colliders only the ones that a dynamic body is near:
/// each of these is admitted as an obstacle for as long as that lasts.
class Simulation {
public:
    Simulation(ColliderIndex& colliders, ContactTracker& contacts);
    ~Simulation();

    void Add(SimulatedBody& body);
    void Remove(SimulatedBody& body);
    /// Stops using the collider as an obstacle, and wakes what rested on it.
    void Dismiss(ColliderProxy& collider);

    /// One physics step. Afterwards the transforms show its end, and the tracker has its contacts.
    void Advance(float stepLength);
    /// Puts the transforms that share of the way through the last step.
    void Present(float share);

private:
    void AdmitObstaclesNear(const SimulatedBody& body, float stepLength);
    void Admit(ColliderProxy& collider);
    void Release(ColliderProxy& collider);
    void UpdateObstacles();

    ColliderIndex& m_Colliders;
    ContactTracker& m_Contacts;
    std::vector<SimulatedBody*> m_Bodies;  ///< Parents before their children.
    std::vector<std::unique_ptr<Obstacle>> m_Obstacles;
    std::vector<std::unique_ptr<Obstacle>> m_SpareObstacles;
    std::vector<ColliderProxy*> m_Newcomers;
    std::unique_ptr<BulletWorld> m_World;
};

}  // namespace Thalor::Engine
