/*
 * An archer that shoots on its way in and from its stop distance. The controller holds the single
 * acts, such as a shot or a change of place, and ArcherBehavior's tree decides when they happen.
 * Walk leads to Attack once the player is in range, Volley shoots and then goes back to Walk or
 * shoots again, and a hit breaks into either through HitByPlayer.
 */
#include "game/enemies/kinds/ArcherController.h"

#include "engine/core/Random.h"
#include "framework/weapons/Weapon.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

void ArcherController::PauseWalk()
{
    GetNear();
    RangedEnemyController::PauseWalk();
}

void ArcherController::Shoot()
{
    AnimatorManager->Attack->Set();
    AimAtPlayer(*Bow);
    Bow->StartFire();
}

void ArcherController::Start()
{
    RangedEnemyController::Start();
    SetBehavior(ArcherBehavior::Create<ArcherBehavior>(*this));
    Bow->ThrowCurveProjectilesOnTarget = true;
    Bow->AutoStopFire = true;
    Bow->Source = HitSource::Enemy;
    Arm(*Bow);
}

ArcherBehavior::StateList ArcherBehavior::CreateTree(TreeBuilder& tree)
{
    auto& ifHit = tree.Decorator(
        "IsHitByPlayer", [this] { return WasJustHurt(); }, GoTo(tree, StateNames::HitByPlayer));
    auto& stopInRange =
        tree.Sequence("AttackRangeSq", {IsInAttackRange(tree), PauseWalk(tree), GoTo(tree, StateNames::Attack)});
    auto& flinch = ActHit(tree, [this] {
        Archer->Walker->StopMoving();
        Archer->Bow->StopFire();
    });

    // Where ifHit stands it comes first, so that a hit is looked at before the state's own work.
    // HitByPlayer has no ifHit, and so does not send itself back to its own start.
    return {
        tree.State(StateNames::Walk, {ifHit, stopInRange, WalkThenAttack(tree)}),
        tree.State(StateNames::Attack, {ifHit, Volley(tree)}),
        GetUpState(tree),
        tree.State(StateNames::Idle, {ifHit, StayIdle(tree)}),
        BackToStartState(tree, "Backsq"),
        tree.State(StateNames::HitByPlayer,
                   {tree.Sequence("HitSq", {PauseWalk(tree), flinch, ResumeWalk(tree), GoTo(tree, StateNames::Walk)})}),
    };
}

/// At the stop distance the sequence fails half way, and so starts over with the next shot.
AI::Placement ArcherBehavior::Volley(TreeBuilder& tree)
{
    auto& goToWalk = GoTo(tree, StateNames::Walk);
    auto& shoot = Timed(tree, "HitTarget", [this] {
        Archer->Shoot();
        // The fire interval becomes the length of this step, so that the next one does not begin
        // sooner.
        return Archer->Bow->SelectedProjectile().FireInterval;
    });
    // Only from the stop distance: the archer circles and goes to Walk, which leaves out the wait
    // and ResumeWalk below.
    auto& maybeMove = tree.Optional(
        "NeedReposition", [this] { return !IsFarFromEnemy() && Random::Value() < Archer->RepositionChance; },
        tree.Sequence("RepositionSq", {tree.Do("Reposition", [this] { Archer->Reposition(); }), goToWalk}));

    return tree.Sequence("AttackSq", {WaitAttackInterval(tree), shoot, maybeMove, FarFromEnemy(tree), Wait(tree, 1, 2),
                                      ResumeWalk(tree), goToWalk});
}

}  // namespace Thalor::Game
