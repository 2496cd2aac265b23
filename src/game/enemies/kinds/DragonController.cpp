/*
 * A dragon flies in a ring, leaves it to hover and attack, and joins it again, until death sends
 * it away. DragonBehavior's tree sets the order of the acts, while DragonController carries them
 * out through Flying and the animator. The two meet in shared state: the tree holds the attack
 * step for as long as IsAttacking is true, which Attack sets and FinishAttack clears.
 * PrepareAttack must come before Attack, and StopFly before GoAway, as each stores a value that is
 * relied on later.
 */
#include "game/enemies/kinds/DragonController.h"

#include "engine/core/Random.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "game/audio/EnemySound.h"
#include "game/core/ActorManager.h"
#include "game/enemies/animation/FlyerAnimatorManagers.h"
#include "game/paths/AIFlying.h"
#include "game/paths/AIPath.h"

namespace Thalor::Game {
namespace {

constexpr int RingQuarter = DragonController::RingPoints / 4;
constexpr float SecondsPerRoll = 2;

int WrapToRing(int index)
{
    // Adding a whole ring first keeps an index of -1 from staying negative: it becomes RingPoints
    // - 1.
    return (index + DragonController::RingPoints) % DragonController::RingPoints;
}

}  // namespace

using namespace Framework;

const std::vector<Vector3>& DragonController::CirclePath()
{
    // Built on the first call and shared by every dragon.
    static const std::vector<Vector3> ring = MathHelper::GetCirclePath(RingPoints);
    return ring;
}

void DragonController::Initialize(const Ref<AIPath>& path)
{
    // Without a place to start from, the dragon stays where it is.
    if (!path || path->FlyStarts.empty())
        return;
    const Vector3 start =
        path->FlyStarts[size_t(Utility::RandomIndex(path->FlyStarts.size()))]->GetTransform().Position();
    GetTransform().SetPose(start,
                           Math::LookRotation(MathHelper::HorizontalDirection(start, ActorManager::EnemyTarget())));
}

int DragonController::NearestRingPoint() const
{
    const float angle = MathHelper::ClampAngle360(MathHelper::HorizontalAngle(GetTransform().Position()));
    // Rounds down to the point at or before the angle: were there 36 points, 95 degrees would give
    // 9.
    return WrapToRing(Math::FloorToInt(angle / (360.0f / RingPoints)));
}

void DragonController::PickDestOnCircle()
{
    const bool clockwise = !CounterClockwise || Random::Value() < 0.5f;
    // Joins one point ahead in the direction of flight. The exchange spends the offset, so that a
    // cancelled attack moves only the next way in.
    const int start = WrapToRing(NearestRingPoint() + std::exchange(m_PathOffset, 0) + (clockwise ? 1 : -1));
    Flying->MoveOnPath(CirclePath(), start, FlyHeight, FlyRadius, clockwise);
}

void DragonController::FlyArround()
{
    m_FlyTW.Begin(Random::Range(MinFlyDuration, MaxFlyDuration));
}

void DragonController::BarrelRoll()
{
    m_AnimatorManager->BarrelRoll->Set();
}

void DragonController::PickAttackPoint()
{
    // Rounds down to a quarter of the ring and adds one or more: were there 36 points, index 10
    // would give 11 / 9 = 1, and one more quarter makes exit 18.
    const int exit = WrapToRing(RingQuarter * ((Flying->PathIndex() + 1) / RingQuarter + Random::Range(1, 3)));
    Flying->StopPathAt(exit, CirclePath()[size_t(exit)] * AttackDistance + Axis::Up * FlyHeight,
                       ActorManager::EnemyTarget());
    m_Sound->AngrySound();
}

void DragonController::PrepareAttack()
{
    // Read before the hover, so that damage done while the dragon waits counts towards the cancel
    // too.
    m_HealthOnAttack = GetHealth()->CurrentHealth();
}

void DragonController::Attack()
{
    Flying->SetEnabled(false);
    m_AnimatorManager->Attack->Set();
    IsAttacking = true;
    m_AttackCanceled = false;
}

void DragonController::FinishAttack()
{
    IsAttacking = false;
    // A Break still set could cut the next attack short.
    m_AnimatorManager->Break->Reset();
    if (m_AttackCanceled)
        m_PathOffset = RingQuarter;
}

void DragonController::StopFly()
{
    constexpr float SinkSpeed = 2;
    constexpr float SinkDepth = 10;

    m_AnimatorManager->Fly->SetValue(false);
    // Kept for GoAway, which flies off at the old speed.
    m_SavedFlySpeed = std::exchange(Flying->FlySpeed, SinkSpeed);
    Flying->MoveTo(GetTransform().Position() - Axis::Up * SinkDepth);
}

void DragonController::GoAway()
{
    constexpr float TurnSmoothing = 6;
    constexpr float FarAway = 500;

    Flying->RotationSmoothing = TurnSmoothing;
    Flying->FlySpeed = m_SavedFlySpeed;
    Flying->MoveTo(CirclePath()[size_t(NearestRingPoint())] * FarAway);
}

void DragonController::GetReferences()
{
    FlyingEnemyController::GetReferences();
    m_AnimatorManager = GetObject().Require<DragonAnimatorManager>();
    m_Sound = GetObject().Require<EnemySound>();
    SetBehavior(DragonBehavior::Create<DragonBehavior>(*this));
}

void DragonController::Start()
{
    FlyingEnemyController::Start();
    ArmDamageTrigger();
}

void DragonController::Update()
{
    constexpr float FastestHover = 15;

    if (Global::IsGamePaused)
        return;
    FlyingEnemyController::Update();
    // Going on would let a dead dragon set the Fly flag again that StopFly has cleared.
    if (IsDead())
        return;
    m_AnimatorManager->Fly->SetValue(Flying->Speed > FastestHover && !IsAttacking);
    // The loss has to be greater than the limit: with 500 at the start and an AttackCancelDamage
    // of 100, 400 goes on and 399 breaks off.
    if (IsAttacking && !m_AttackCanceled && m_HealthOnAttack - GetHealth()->CurrentHealth() > AttackCancelDamage) {
        m_AttackCanceled = true;
        m_AnimatorManager->Break->Set();
    }
}

void DragonController::Events_Die(Object* sender)
{
    FlyingEnemyController::Events_Die(sender);
    m_Sound->DeadSound();
}

DragonBehavior::StateList DragonBehavior::CreateTree(TreeBuilder& tree)
{
    const auto isDead = [this] { return Dragon->IsDead(); };
    auto& checkDead = tree.Decorator("CheckDead", isDead, GoTo(tree, StateNames::FarAway));
    auto& ifDead = tree.Decorator("IsDead", isDead, GoTo(tree, StateNames::FarAway));

    // No step in FarAway leads to another state, so the tree of a dead dragon stays there.
    return {
        tree.State(StateNames::FlyOnCircle, {checkDead, Circle(tree)}),
        tree.State(StateNames::Attack, {ifDead, Swoop(tree)}),
        tree.State(StateNames::FarAway, {Flee(tree)}),
        tree.State(StateNames::Idle, {ifDead, Forever(tree, "StayIdle", [this] { Dragon->StayIdle(); })}),
    };
}

AI::Placement DragonBehavior::Circle(TreeBuilder& tree)
{
    auto& join = tree.Do("PickDestOnCircle", [this] { Dragon->PickDestOnCircle(); });
    auto& fly = Perform(
        tree, "Fly", [this] { Fly_Begin(); }, [this] { return KeepFlying(); });
    return tree.Sequence("FlySq", {join, fly, GoTo(tree, StateNames::Attack)});
}

AI::Placement DragonBehavior::Swoop(TreeBuilder& tree)
{
    auto& pick = tree.Do("PickAttackPoint", [this] { Dragon->PickAttackPoint(); });
    auto& approach = Until(tree, "FlyToAttackPoint", [this] { return Dragon->Flying->IsInDestination(); });
    auto& hover = Timed(tree, "PrepareAttack", [this] {
        Dragon->PrepareAttack();
        return Dragon->AttackWait;
    });
    auto& breathe = Perform(
        tree, "AttackPlayer", [this] { Dragon->Attack(); }, [this] { return Dragon->IsAttacking; });
    return tree.Sequence("AttackSq", {pick, approach, hover, breathe, GoTo(tree, StateNames::FlyOnCircle)});
}

AI::Placement DragonBehavior::Flee(TreeBuilder& tree)
{
    auto& sink = tree.Do("StopFly", [this] { Dragon->StopFly(); });
    return tree.Sequence("FarAwaySq", {sink, Wait(tree, 2), Forever(tree, "GoAway", [this] { Dragon->GoAway(); })});
}

void DragonBehavior::Fly_Begin()
{
    Dragon->FlyArround();
    m_BarrelRollTW.Begin(SecondsPerRoll);
}

bool DragonBehavior::KeepFlying()
{
    if (!Dragon->IsFlyArround())
        return false;
    if (m_BarrelRollTW.IsOver()) {
        m_BarrelRollTW.Begin(SecondsPerRoll);
        // The watch starts again whether it rolls or not, so a flight of 9 seconds gives three
        // chances, at about 2, 4 and 6; at 8 too little time is left for a roll.
        if (Dragon->FlyTimeLeft() > SecondsPerRoll && Random::Value() < Dragon->BarrelChance)
            Dragon->BarrelRoll();
    }
    return true;
}

}  // namespace Thalor::Game
