/*
 * Gives a walker its shooting rhythm. GetNear moves the stop distance closer after a shot, and the
 * tree's IsInAttackRange node compares the player's distance with it. Start must run before that
 * node is tested, since FireDistance is 0 until then.
 */
#include "game/enemies/RangedEnemyController.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/core/health/Health.h"
#include "game/battle/weapons/EnemyBulletHit.h"
#include "game/core/ActorManager.h"
#include "game/core/Layers.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {
namespace {

constexpr float HitSeconds = 0.5f;

}  // namespace

using namespace Framework;

void RangedEnemyController::GetNear()
{
    constexpr float ShortestStep = 0.7f;

    // With a FireStepDistance of 10, the step is between 7 and 10 metres.
    const float step = Random::Range(ShortestStep * FireStepDistance, FireStepDistance);
    // Stepping from the smaller distance makes up for an enemy that already stands nearer than its
    // last stop. With FireDistance 40, the player at 30 and a step of 8, the next stop is at 22.
    // TargetStopDistance is the floor.
    FireDistance = std::max(std::min(FireDistance, DistanceToPlayer()) - step, TargetStopDistance);
}

void RangedEnemyController::CirclePlayer()
{
    constexpr float MaxDrop = 100;

    const Quaternion bearing = Math::Euler(0, float(Random::Range(0, 360)), 0);
    const Vector3 spot = ActorManager::EnemyTarget() + bearing * Axis::Forward * TargetStopDistance;
    // The ray falls 100 metres from the target's height. If it finds nothing, no order is given
    // and the walker carries on as before.
    if (const auto ground =
            Physics::Raycast({spot, -Axis::Up}, MaxDrop, Layers::GroundAndCollision, QueryTriggers::Ignore))
        Walker->Go(ground->Point);
}

void RangedEnemyController::Start()
{
    WalkerEnemyController::Start();
    FireDistance = StartFireDistance;
}

void RangedEnemyController::Update()
{
    WalkerEnemyController::Update();
    LeaveDeadPlayer(WalkerBehavior::StateNames::BackToStart);
}

void RangedEnemyController::Events_Die(Object* sender)
{
    WalkerEnemyController::Events_Die(sender);
    // From here on, animation clips no longer move the object itself.
    DisableRootMotion();
}

bool RangedEnemyBehavior::WasJustHurt() const
{
    const HitEventArgs& hit = m_Shooter->GetHealth()->LastHit();
    // A hit without damage does not count, however recent it is.
    return hit.Damage > 0 && Time::Now() - hit.Time() < HitSeconds;
}

bool RangedEnemyBehavior::IsFlinching() const
{
    const auto* flinch = m_Shooter->GetObject().Get<EnemyBulletHit>();
    return flinch && flinch->IsHitting();
}

AI::Condition& RangedEnemyBehavior::IsInAttackRange(TreeBuilder& tree)
{
    return tree.Condition("IsInAttackRange", [this] {
        // A walk to a custom destination holds the attack back, even with the player in range.
        return m_Shooter->DistanceToPlayer() < m_Shooter->FireDistance && !m_Shooter->Walker->CustomDestination;
    });
}

AI::Action& RangedEnemyBehavior::ActHit(TreeBuilder& tree, std::function<void()> begin)
{
    // Captures `begin` by value, because the node calls it long after this function has returned.
    const auto start = [this, begin] {
        m_HitTW.Begin(HitSeconds);
        begin();
    };
    return Perform(tree, "ActHit", start, [this] { return !m_HitTW.IsOver() || IsFlinching(); });
}

}  // namespace Thalor::Game
