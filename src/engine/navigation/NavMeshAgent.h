#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Thalor::Engine {

class CrowdMember;

/// Walks its object over the navigation mesh, round other agents. It moves between the Updates and the LateUpdates.
/// The object may be moved from outside at any time: the agent goes on from the nearest point of the mesh.
/// Disabling it drops its path, and lets others walk through it.
class NavMeshAgent : public Component {
public:
    float Speed = 3.5f;
    float Acceleration = 8;    ///< Also how hard it brakes while IsStopped.
    float AngularSpeed = 240;  ///< Degrees per second.
    float StoppingDistance = 0;
    float Radius = 0.5f;     ///< The room it keeps from other agents.
    bool IsStopped = false;  ///< Halts it and keeps its path. One that stands can be nudged aside by one that walks.
    bool UpdatePosition = true;
    bool UpdateRotation = true;

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Finds the path at once, to the nearest point that can be reached. False, leaving any old path, when the agent
    /// is off, or when it or the destination is nowhere near the mesh.
    bool SetDestination(Vector3 destination);
    /// A path stays after the agent has reached its end.
    bool HasPath() const;
    /// The end of the path; without one, where the agent is.
    Vector3 Destination() const;
    /// Along the path; exactly 0 at its end, and without one.
    float RemainingDistance() const;
    Vector3 Velocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<CrowdMember> m_Member;
};

}  // namespace Thalor::Engine
