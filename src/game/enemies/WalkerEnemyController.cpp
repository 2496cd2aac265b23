/*
 * Ties an enemy's walker, animator, ragdoll and behaviour tree together. Update ticks the tree
 * first, then ends a walk that has come close enough, and last passes the outcome to the animator
 * and the facing angle. Explosions go through Throw, which sets m_IsThrowed and m_DisableRotation;
 * StandUp clears the first, a new path the second. GetReferences has to run before the rest, as
 * Walker and AnimatorManager are used unchecked.
 */
#include "game/enemies/WalkerEnemyController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/core/ActorManager.h"
#include "game/enemies/WalkerBehavior.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/enemies/effects/CharacterThrowMove.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

float WalkerEnemyController::DistanceToPlayer() const
{
    return Walker->DistanceToTarget;
}

void WalkerEnemyController::Initialize(const Ref<AIPath>& path)
{
    Walker->Go(path);
}

int WalkerEnemyController::GetDieType() const
{
    return Random::Range(0, DeadTypes);
}

void WalkerEnemyController::StandUp()
{
    // A dead enemy must stay a ragdoll, so it is left as it is.
    if (!Ragdoller || IsDead())
        return;
    Ragdoller->SetIsRagdolled(false);
    m_IsThrowed = false;
    // A throw trigger that is still pending would otherwise play after the enemy has stood up.
    AnimatorManager->ThrowBack->Reset();
    AnimatorManager->ThrowFront->Reset();
}

void WalkerEnemyController::PauseWalk()
{
    Walker->Pause();
}

void WalkerEnemyController::ResumeWalk()
{
    if (Walker->IsMoving)
        Walker->Resume();
    else
        MakePathToEnemy();
}

void WalkerEnemyController::MakePathToEnemy()
{
    // Lifts the lock that Throw has set, so the enemy can turn to the player again when it next
    // stands.
    m_DisableRotation = false;
    m_FaceAngle.Reset(GetTransform().EulerAngles().y);
    Walker->Go(Walker->Path);
}

void WalkerEnemyController::MakePathToStart()
{
    m_DisableRotation = false;
    Walker->Go(SpawnPosition);
}

void WalkerEnemyController::StayIdle()
{
    if (IsDead())
        return;
    Walker->StopMoving();
    if (Ragdoller)
        Ragdoller->SetIsRagdolled(false);
}

void WalkerEnemyController::GetReferences()
{
    EnemyController::GetReferences();
    Walker = GetObject().Require<AIWalker>();
    Ragdoller = GetObject().Get<AnimatorRagdoller>();
    AnimatorManager = GetObject().Require<WalkerEnemyAnimatorManager>();
    // Unlike the walker and the animator manager, the ragdoll and the throw move are optional, so
    // their uses are checked for null.
    m_ThrowMove = GetObject().Get<CharacterThrowMove>();
}

void WalkerEnemyController::Update()
{
    if (Global::IsGamePaused)
        return;
    if (!IsDead())
        TickBehavior();
    // This follows the tree's tick, so a walk that the tree has just started inside the stop
    // distance ends in the same frame. Custom destinations are exempt, since their distance from
    // the player does not matter.
    if (Walker->IsMoving && !Walker->CustomDestination && Walker->DistanceToTarget < TargetStopDistance)
        Walker->StopMoving();

    const bool isWalking = Walker->IsMoving && !Walker->IsPaused;
    AnimatorManager->Speed->SetValue(isWalking ? Speed() : 0);
    // While it walks, the angle follows the body, so the turn to the player starts from where the
    // enemy really looks.
    if (isWalking)
        m_FaceAngle.Reset(GetTransform().EulerAngles().y);
    else
        FacePlayer();
}

void WalkerEnemyController::FacePlayer()
{
    // Without a player the last target stays, and the turn towards it goes on.
    if (const Ref<Actor> player = ActorManager::MainActor())
        m_FaceAngle.Target = MathHelper::HorizontalAngle(player->GetTransform().Position() - GetTransform().Position());
    m_FaceAngle.Update(RotationSpeed);
    // The angle is updated even while rotation is locked; only writing it to the body is held
    // back. Pitch and roll are set to 0, which keeps the enemy upright.
    if (!m_DisableRotation)
        GetTransform().SetEulerAngles({0, m_FaceAngle.Current, 0});
}

void WalkerEnemyController::Events_Hit(Object* sender, HitEventArgs& args)
{
    EnemyController::Events_Hit(sender, args);
    // Before its first frame it has no tree that would stand it up again.
    const bool canBeThrown = ThrowByExplosion && !m_IsThrowed && !IsDead() && Behavior();
    // m_IsThrowed keeps a second blast from starting a new throw before the enemy has stood up.
    if (canBeThrown && args.AffectedCollider && args.IsTypeOf(HitType::Explosion))
        Throw(args, false);
}

void WalkerEnemyController::Events_Die(Object* sender)
{
    EnemyController::Events_Die(sender);
    const HitEventArgs& lastHit = GetHealth()->LastHit();
    // A hit can be of several types at once. One that is both explosion and bullet plays a death
    // clip instead of a throw.
    if (Ragdoller && lastHit.IsTypeOf(HitType::Explosion) && !lastHit.IsTypeOf(HitType::Bullet)) {
        Throw(lastHit, true);
    } else {
        AnimatorManager->DeadType->SetValue(GetDieType());
        AnimatorManager->Die->Set();
    }
    // Throw has stopped the walker already; this call serves the death clip.
    Walker->StopMoving();
}

void WalkerEnemyController::Throw(const HitEventArgs& args, bool dead)
{
    constexpr float RightAngle = 90;

    m_IsThrowed = true;
    Walker->StopMoving();
    // The push leads from the blast to the collider it struck. A fatal hit may come without a
    // collider, and then the reversed hit normal stands in.
    const Vector3 push = args.AffectedCollider
                             ? Math::Normalized(args.AffectedCollider->GetTransform().Position() - args.Point)
                             : -args.Normal;
    if (m_ThrowMove)
        m_ThrowMove->Throw(push, args.Damage);

    // Less than 90 degrees between push and view means that the blast came from behind. An enemy
    // looking north and pushed north has an angle of 0 and gets ThrowBack; pushed south it has 180
    // and gets ThrowFront.
    const bool fromBehind = !ThrowBackByExplosion && Math::Angle(push, GetTransform().Forward()) < RightAngle;
    (fromBehind ? AnimatorManager->ThrowBack : AnimatorManager->ThrowFront)->Set();
    // Lines the body up with the push: looking along it when hit from behind, otherwise against
    // it, towards the blast.
    GetTransform().SetEulerAngles({0, MathHelper::HorizontalAngle(fromBehind ? push : -push), 0});
    // Without this, FacePlayer would turn the thrown body back to the player in the next frames.
    m_DisableRotation = true;

    // Events_Hit has made sure that a living enemy has a tree before it calls this.
    if (!dead)
        Behavior()->ChangeState(WalkerBehavior::StateNames::GetUp);
}

void WalkerEnemyController::LeaveDeadPlayer(std::string_view state)
{
    if (m_Back || IsDead() || !IsPlayerDead())
        return;
    Behavior()->ChangeState(state);
    // Remembered for good, so that calling this in every frame does not restart the state each
    // time.
    m_Back = true;
}

void WalkerEnemyController::DisableRootMotion()
{
    AnimatorManager->GetAnimator()->ApplyRootMotion = false;
}

}  // namespace Thalor::Game
