/*
 * Walks an actor by giving destinations to its NavMeshAgent. Go and GoTarget choose where to, and
 * a node headed for is claimed through SetAttackPoint, which keeps the node's count of walkers.
 * While the game runs, Update measures the distance to the player, then either passes the claim on
 * to the next node or ends the walk on arrival. Where the links run out, GoTarget looks for a free
 * attack point. Update lets the agent run only while the walk is on, not paused, and allowed by
 * the animation.
 */
#include "game/paths/AIWalker.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"
#include "game/core/ActorManager.h"
#include "game/paths/AIPathNodeGrid.h"
#include "game/paths/PlayerAttackPoints.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float GroundSearchRadius = 5;
constexpr float StandingDistanceInterval = 1;

}  // namespace

void AIWalker::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Agent = GetObject().Get<NavMeshAgent>();
}

void AIWalker::HookEvents()
{
    if (Events())
        Events()->Die.Add(this, &AIWalker::StopMoving);
}

void AIWalker::UnhookEvents()
{
    if (Events())
        Events()->Die.RemoveAll(this);
}

void AIWalker::Start()
{
    DistanceToTarget = std::numeric_limits<float>::max();
}

void AIWalker::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    // Gives the claim back, or the node would go on counting a walker that is gone.
    SetAttackPoint(nullptr);
}

void AIWalker::SetAttackPoint(Ref<AIPathNode> point)
{
    if (point == m_AttackPoint)
        return;
    // Each claim adds one and each release takes one away, so the field must change only here:
    // moving from a node with 2 walkers to an empty one leaves 1 on both.
    if (m_AttackPoint)
        m_AttackPoint->SetActorCounter(m_AttackPoint->ActorCounter() - 1);
    m_AttackPoint = point;
    if (point) {
        point->SetActorCounter(point->ActorCounter() + 1);
        Level = std::max(Level, point->Level);
    }
}

void AIWalker::SetAnimationMove(bool move)
{
    // Kept even while the object is inactive, so that the next walk starts with the right value.
    m_AnimationMove = move;
    if (!IsActive())
        return;
    if (!move) {
        if (IsMoving)
            m_Agent->Acceleration = StopAcceleration;
        m_Agent->IsStopped = true;
    } else if (IsMoving && !IsPaused && m_Agent->HasPath()) {
        m_Agent->Acceleration = StartAcceleration;
        m_Agent->IsStopped = false;
    }
}

void AIWalker::Go(Ref<AIPath> path)
{
    IsMoving = true;
    IsPaused = false;
    CustomDestination = false;

    const Vector3 position = GetTransform().Position();
    if (!Path && path) {
        Path = path;
        // A start without a Front offers no way on, so the search falls through to the grid, while
        // Path stays set.
        if (const Ref<AIPathNode> start = path->GetRandomInClosestLevel(position); start && start->Front) {
            Go(start->Front);
            MoveOnPath = true;
            return;
        }
    }
    // Taken from the pool again, or given a path without a way on: rejoin whatever path is near.
    if (const Ref<AIPathNode> near = AIPathNodeGrid::GetClosest(position); near && near->Front)
        return Go(near->Front);
    GoTarget();
}

void AIWalker::Go(Ref<AIPathNode> node)
{
    if (!IsActive())
        return;
    // An empty node releases the present claim and still begins a walk, but gives the agent no
    // destination.
    SetAttackPoint(node);
    BeginWalk();
    if (node) {
        m_Agent->Acceleration = StartAcceleration;
        HeadFor(node->Position());
    }
}

void AIWalker::Go(Vector3 position)
{
    const std::optional<Vector3> ground = NavMesh::SamplePosition(position, GroundSearchRadius);
    if (!IsActive() || !ground)
        return;
    BeginWalk();
    MoveOnPath = false;
    CustomDestination = true;
    m_Agent->Acceleration = StartAcceleration;
    // The agent is sent to the walkable ground that was found, which may lie up to 5 metres from
    // the position asked for.
    HeadFor(*ground);
}

void AIWalker::GoTarget()
{
    if (!IsActive())
        return;
    IsMoving = true;
    IsPaused = false;
    // From here on Update ends the walk on arrival instead of looking for a Front.
    MoveOnPath = false;
    SetAttackPoint(PlayerAttackPoints::GetFreePoint(GetTransform().Position()));
    if (!m_AttackPoint)
        StopMoving();
    else if (const std::optional<Vector3> ground = NavMesh::SamplePosition(m_AttackPoint->Position(), MaxDistance))
        HeadFor(*ground);
}

void AIWalker::BeginWalk()
{
    IsMoving = true;
    IsPaused = false;
    m_Agent->UpdatePosition = UpdatePosition;
    m_Agent->UpdateRotation = UpdateRotation;
}

void AIWalker::HeadFor(Vector3 destination)
{
    m_Agent->SetDestination(destination);
    // The destination is set even while the animation holds the agent back; it then waits until
    // the animation allows movement.
    m_Agent->IsStopped = !m_AnimationMove;
}

void AIWalker::Pause()
{
    if (!IsActive() || !IsMoving || IsPaused)
        return;
    // The claim and the destination are kept, so Resume goes on with the same walk.
    IsPaused = true;
    m_Agent->Acceleration = StopAcceleration;
    m_Agent->IsStopped = true;
}

void AIWalker::Resume()
{
    if (!IsActive() || !IsMoving || !IsPaused)
        return;
    IsPaused = false;
    m_Agent->Acceleration = StartAcceleration;
    m_Agent->IsStopped = false;
}

void AIWalker::StopMoving()
{
    if (!IsActive())
        return;
    CustomDestination = false;
    IsPaused = false;
    IsMoving = false;
    SetAttackPoint(nullptr);
    m_Agent->Acceleration = StopAcceleration;
    m_Agent->IsStopped = true;
}

void AIWalker::Update()
{
    if (Global::IsGamePaused)
        return;
    if (!IsMoving) {
        if (m_UpdateDistanceTW.IsOver()) {
            MeasureDistanceToTarget();
            m_UpdateDistanceTW.Begin(StandingDistanceInterval);
        }
        return;
    }
    if (!IsPaused) {
        MeasureDistanceToTarget();
        if (MoveOnPath && m_AttackPoint)
            FollowPath();
        else if (m_AttackPoint || CustomDestination)
            StopOnArrival();
    }
    // Comes last because the steps above may have ended the walk: an arrival clears IsMoving, and
    // the agent must not be released again in the same frame.
    m_Agent->IsStopped = !IsMoving || IsPaused || !m_AnimationMove;
}

void AIWalker::MeasureDistanceToTarget()
{
    DistanceToTarget = MathHelper::HorizontalDistance(GetTransform().Position(), ActorManager::EnemyTarget());
}

void AIWalker::FollowPath()
{
    if (m_Agent->RemainingDistance() > PointDistance)
        return;
    if (!m_AttackPoint->Front)
        return GoTarget();

    // Front is claimed first, so the neighbour taken below lies beside the next node and not
    // beside the one just reached.
    SetAttackPoint(m_AttackPoint->Front);
    // With a Straightness of 0.7, a draw of 0.9 leaves the lane and one of 0.5 keeps it. A second
    // draw picks the side with even chances; where that side has no neighbour, the walker stays
    // with Front.
    if (Straightness < 1 && Random::Value() > Straightness)
        if (const auto neighbour = Random::Range(0.0f, 2.0f) > 1 ? m_AttackPoint->Right : m_AttackPoint->Left)
            SetAttackPoint(neighbour);
    m_Agent->SetDestination(m_AttackPoint->Position());
}

void AIWalker::StopOnArrival()
{
    if (m_Agent->IsEnabled() && m_Agent->RemainingDistance() <= m_Agent->StoppingDistance)
        StopMoving();
}

}  // namespace Thalor::Game
