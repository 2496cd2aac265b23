/*
 * Moves a flyer by hand, without physics, along a route of two points: Via, then Hover near the
 * player. While it lives, Update ticks the tree and then calls Fly in every state, so it keeps
 * rising and sinking as it shoots. The tree only decides when to shoot, move on, land or leave.
 * Death and the loss of the player push it into their states from outside the tree. Removal goes
 * through m_SelfKill, which Update looks at before it ticks the tree.
 */
#include "game/enemies/kinds/OrcController.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Utility.h"
#include "framework/core/math/MathHelper.h"
#include "framework/managers/CacheManager.h"
#include "framework/weapons/Weapon.h"
#include "game/audio/EnemySound.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"
#include "game/enemies/animation/FlyerAnimatorManagers.h"
#include "game/paths/AIPath.h"
#include "game/paths/PlayerAttackPoints.h"

namespace Thalor::Game {

using namespace Framework;

void OrcController::Initialize(const Ref<AIPath>& path)
{
    // Without a path or a node no route is made here, and Start makes one from the orc's own
    // position.
    if (const Ref<AIPathNode> node = path ? path->GetRandomInClosestLevel(GetTransform().Position()) : nullptr)
        CreatePathToEnemy(node->GetTransform().Position());
}

void OrcController::CreatePathToEnemy(Vector3 start)
{
    constexpr float Scatter = 3;

    const Ref<AIPathNode> point = PlayerAttackPoints::GetRandomPoint(GetTransform().Position());
    const Vector3 player = ActorManager::EnemyTarget();
    // Points from the player to the attack point, or to the orc itself if there is none. With the
    // player at (0, 0, 0) and the point at (30, 5, 0) it is (1, 0, 0), which puts the hover spot
    // at (10, 0, 0) before the scatter. The height of the spot does not matter, as Fly replaces
    // it.
    const Vector3 outwards =
        MathHelper::HorizontalDirectionNormalized(player, (point ? point->GetTransform() : GetTransform()).Position());
    // A fresh Route has IsPastVia off, so the orc heads for the start point first. If that is its
    // own position, the next Fly ticks it off at once.
    m_PathToEnemy = Route{start, player + outwards * AttackDistance + Random::InsideUnitSphere() * Scatter};
    UpdateRotation();
}

void OrcController::UpdateRotation()
{
    constexpr float ShortestGaze = 0.02f;

    // Needs a route, even on the way home. The orc looks at Via until it has passed it, then at
    // the player.
    const Vector3 ahead = m_PathToEnemy->IsPastVia ? ActorManager::EnemyTarget() : m_PathToEnemy->Via;
    const Vector3 gaze = MathHelper::HorizontalDirection(GetTransform().Position(), m_Back ? m_StartPosition : ahead);
    // Right above its goal the orc has no direction to look in, so it keeps its last rotation.
    if (glm::length(gaze) > ShortestGaze)
        GetTransform().SetRotation(Math::LookRotation(gaze));
}

bool OrcController::IsReachedTarget() const
{
    constexpr float Tolerance = 0.1f;
    // Height is left out because it keeps changing with the curve.
    return MathHelper::HorizontalDistance(GetTransform().Position(), m_PathToEnemy->Hover) < Tolerance;
}

float OrcController::DistaceToStart() const
{
    return MathHelper::HorizontalDistance(GetTransform().Position(), m_StartPosition);
}

void OrcController::StartShoot()
{
    AimAtPlayer(*Weapon);
    m_AnimatorManager->Attack->Set();
}

void OrcController::Shoot()
{
    Weapon->StartFire();
}

void OrcController::SetFlyDown()
{
    m_AnimatorManager->Fly->SetValue(false);
}

void OrcController::Explode()
{
    // Update tests this after the tree has run, so the body stops in the same frame.
    m_Falling = false;
    if (!GlobalSettings::MyInstance()->Violence())
        return;
    // An empty list or an empty entry only skips the effect; the body is removed all the same.
    // With violence off it stays, and the tree goes on to SetDead.
    if (const int index = Utility::RandomIndex(Explosions.size()); index >= 0 && Explosions[size_t(index)])
        Managers::CacheManager::Spawn(Explosions[size_t(index)], GetTransform().Position(), {});
    SelfKill();
}

void OrcController::SetDead()
{
    m_AnimatorManager->Dead->Set();
}

void OrcController::GetReferences()
{
    EnemyController::GetReferences();
    m_AnimatorManager = GetObject().Require<OrcAnimatorManager>();
    m_Sound = GetObject().Require<EnemySound>();
    SetBehavior(OrcBehavior::Create<OrcBehavior>(*this));
}

void OrcController::Start()
{
    EnemyController::Start();
    // Must come before the route, which may begin here, and it is also the place the orc flies
    // home to.
    m_StartPosition = GetTransform().Position();
    if (!m_PathToEnemy)
        CreatePathToEnemy(m_StartPosition);
    // Position is set directly each frame, so forces and gravity must not move the body as well.
    m_Rigidbody->SetKinematic(true);
    // m_Timer only grows and soon runs past the last key of the curve.
    FlyHeight.PostWrap = CurveWrap::Loop;
    m_AnimatorManager->Fly->SetValue(!IsDead());
    UpdateRotation();
    Arm(*Weapon);
}

void OrcController::Update()
{
    // Half of gravity, used as a velocity: the body falls at an even pace instead of speeding up.
    constexpr Vector3 FallVelocity = Physics::Gravity * 0.5f;

    if (Global::IsGamePaused)
        return;
    // The tree asks for removal while it is being ticked. Waiting for the next frame keeps that
    // tick whole.
    if (m_SelfKill)
        return DestroySelf();
    TickBehavior();
    if (!IsDead())
        Fly();
    else if (m_Falling)
        GetTransform().SetPosition(GetTransform().Position() + FallVelocity * Time::Delta());
}

void OrcController::Fly()
{
    constexpr float ViaRadius = 1;

    // Nothing clears m_Back, so this switch happens once.
    if (!m_Back && IsPlayerDead()) {
        Behavior()->ChangeState(OrcBehavior::StateNames::BackToStart);
        Back();
    }
    // At a HeightSpeed of 0.4 one unit of the curve takes 2.5 seconds.
    m_Timer += Time::Delta() * HeightSpeed;

    Route& route = *m_PathToEnemy;
    Vector3 target = m_Back ? m_StartPosition : route.IsPastVia ? route.Hover : route.Via;
    target.y = GetHight();
    // The step covers height as well, so a climb takes its part of FlySpeed. It stops at the
    // target instead of overshooting it.
    const Vector3 position = Math::MoveTowards(GetTransform().Position(), target, FlySpeed * Time::Delta());
    GetTransform().SetPosition(position);

    if (!m_Back && MathHelper::HorizontalDistance(position, route.Via) < ViaRadius)
        route.IsPastVia = true;
    UpdateRotation();
}

void OrcController::Events_Die(Object* sender)
{
    EnemyController::Events_Die(sender);
    SetFlyDown();
    m_Sound->DeadSound();
    m_Falling = true;
    // At once, whatever the state: the ground must be found before the body can fall past it.
    Behavior()->ChangeState(OrcBehavior::StateNames::Dead);
}

void OrcController::Expose(Exposed& members)
{
    // The animation event finds the method by this name, so the two must be changed together.
    members.Method("Shoot", this, &OrcController::Shoot);
}

OrcBehavior::StateList OrcBehavior::CreateTree(TreeBuilder& tree)
{
    auto& flyIn = Until(tree, "FlyToEnemy", [this] { return Orc->IsReachedTarget(); });

    // No branch leads to Dead or BackToStart: Events_Die and Fly change to them directly.
    return {
        tree.State(StateNames::Fly, {tree.Sequence("FlySq", {flyIn, GoTo(tree, StateNames::Attack)})}),
        tree.State(StateNames::Attack, {KeepShooting(tree)}),
        tree.State(StateNames::Dead, {Fall(tree)}),
        tree.State(StateNames::BackToStart, {GoHome(tree)}),
    };
}

AI::Placement OrcBehavior::KeepShooting(TreeBuilder& tree)
{
    auto& shoot = tree.Do("Shoot", [this] { Orc->StartShoot(); });
    // An interval of 2 gives a wait of 1 to 3 seconds.
    auto& wait = Timed(tree, "Wait", [this] { return Orc->AttackInterval + Random::Range(-1.0f, 1.0f); });
    auto& pickSpot = tree.Do("MakeAPath", [this] { Orc->CreatePathToEnemy(Orc->GetTransform().Position()); });
    // The test for a factor above 0 is needed because a draw of exactly 0 would pass the second
    // one. At 0.25 about one shot in four is followed by a move.
    auto& maybeMove = tree.Optional(
        "NeedReposition", [this] { return Orc->RepositionFactor > 0 && Random::Value() <= Orc->RepositionFactor; },
        tree.Sequence("RepositionSq", {pickSpot, GoTo(tree, StateNames::Fly)}));
    return tree.Loop("AttackLoop", {shoot, wait, maybeMove});
}

AI::Placement OrcBehavior::Fall(TreeBuilder& tree)
{
    auto& drop = tree.Action(
        "FlyDown", [this] { return FlyDown_Action(); }, [this] { FlyDown_Begin(); });
    auto& land = tree.Do("DeadGround", [this] { Orc->SetDead(); });
    // The last node never finishes, which holds the corpse in this state.
    return tree.Sequence("DeadSq", {drop, land, Forever(tree, "StayDead", [] {})});
}

AI::Placement OrcBehavior::GoHome(TreeBuilder& tree)
{
    static constexpr float NearEnough = 2;

    auto& fly = Perform(
        tree, "FlyToStart", [this] { Orc->Back(); }, [this] { return Orc->DistaceToStart() >= NearEnough; });
    return tree.Sequence("BackSq", {fly, tree.Do("Destroy", [this] { Orc->SelfKill(); })});
}

void OrcBehavior::FlyDown_Begin()
{
    constexpr float MaxDrop = 100;
    constexpr float HeightWithoutGround = 1;

    Orc->SetFlyDown();
    const auto ground =
        Physics::Raycast({Orc->GetTransform().Position(), -Axis::Up}, MaxDrop, Layers::GroundAndCollision);
    // If the ray finds nothing within 100 metres, the fall ends at a world height of 1, so it
    // always has an end.
    m_DeadHeight = ground ? ground->Point.y : HeightWithoutGround;
}

AI::BehaviorResult OrcBehavior::FlyDown_Action()
{
    if (Orc->GetTransform().Position().y > m_DeadHeight)
        return AI::BehaviorResult::Running;
    Orc->Explode();
    return AI::BehaviorResult::Success;
}

}  // namespace Thalor::Game
