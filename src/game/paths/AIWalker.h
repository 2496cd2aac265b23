#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "game/paths/AIPath.h"

namespace Thalor::Game {

/// Steers the NavMeshAgent of its object from node to node of a path and then to a free attack point, or to any place.
/// The agent moves only while the animation allows it. Death ends the walk.
class AIWalker : public Framework::DynamicBehaviour {
public:
    float Straightness = 1;   ///< The chance of keeping its lane at each node.
    float PointDistance = 1;  ///< Metres from a node at which it counts as reached.
    float MaxDistance = 15;   ///< Metres round an attack point in which walkable ground is looked for.
    float StartAcceleration = 2;
    float StopAcceleration = 10;
    bool UpdatePosition = true;  ///< Both are handed to the agent when a walk starts.
    bool UpdateRotation = true;

    // The state of the walk
    Ref<AIPath> Path;
    int Level = 0;  ///< The highest row that it has headed for.
    bool IsMoving = false;
    bool IsPaused = false;
    bool MoveOnPath = false;         ///< Following the links from node to node.
    bool CustomDestination = false;  ///< Walking to a place that is no node.
    /// To the main player, as seen from above. Refreshed once a second while it stands.
    float DistanceToTarget = std::numeric_limits<float>::max();

    const Ref<NavMeshAgent>& Agent() const { return m_Agent; }
    Vector3 Velocity() const { return m_Agent->Velocity(); }

    /// The node that it is heading for, which counts it as an actor.
    const Ref<AIPathNode>& AttackPoint() const { return m_AttackPoint; }
    void SetAttackPoint(Ref<AIPathNode> point);
    bool AnimationMove() const { return m_AnimationMove; }
    void SetAnimationMove(bool move);

    /// The first path given is joined at its nearest row. Later calls rejoin whichever path has a node nearby.
    void Go(Ref<AIPath> path);
    void Go(Ref<AIPathNode> node);
    /// Does nothing when there is no walkable ground near the position.
    void Go(Vector3 position);
    /// To a free attack point.
    void GoTarget();

    void Pause();
    void Resume();
    /// Also frees the attack point.
    void StopMoving();

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsActive() const { return GetObject().IsActiveInHierarchy(); }
    void BeginWalk();
    void HeadFor(Vector3 destination);
    void MeasureDistanceToTarget();
    void FollowPath();
    void StopOnArrival();

    Ref<NavMeshAgent> m_Agent;
    Framework::TimeWatch m_UpdateDistanceTW;
    Ref<AIPathNode> m_AttackPoint;
    bool m_AnimationMove = false;
};

}  // namespace Thalor::Game
