/*
 * Drives a plain walking striker whose tree goes between walking up, striking, getting up, idling
 * and returning to its start. The controller only picks an attack for the animator.
 */
#include "game/enemies/kinds/SoldierController.h"

#include "engine/core/Random.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"

namespace Thalor::Game {

void SoldierController::Attack()
{
    // The type goes in before the trigger that uses it. Range(1, 5) lets all four types come up.
    m_SoldierAnimatorManager->AttackType->SetValue(Random::Range(1, AttackTypes + 1));
    m_SoldierAnimatorManager->Attack->Set();
}

void SoldierController::Start()
{
    WalkerEnemyController::Start();
    SetBehavior(SoldierBehavior::Create<SoldierBehavior>(*this));
    m_SoldierAnimatorManager = GetObject().Require<SoldierAnimatorManager>();
    ArmDamageTrigger();
}

void SoldierController::Update()
{
    WalkerEnemyController::Update();
    LeaveDeadPlayer(SoldierBehavior::StateNames::BackToStart);
}

void SoldierController::Events_Die(Object* sender)
{
    WalkerEnemyController::Events_Die(sender);
    // A dead soldier must no longer be moved by its animation.
    DisableRootMotion();
}

SoldierBehavior::StateList SoldierBehavior::CreateTree(TreeBuilder& tree)
{
    // Placed ahead of the strike, so distance is looked at first. The player gets a second's lead
    // before the new path is made, and the distance is not tested again after that wait.
    auto& closeIn = tree.Sequence(
        "ReachEnemySq", {FarFromEnemy(tree), Wait(tree, 1), MakePathToEnemy(tree), GoTo(tree, StateNames::Walk)});
    auto& strike = tree.Do("HitTarget", [this] { Soldier->Attack(); });

    return {
        tree.State(StateNames::Walk, {WalkThenAttack(tree)}),
        tree.State(StateNames::Attack, {closeIn, tree.Sequence("AttackSq", {strike, WaitAttackInterval(tree)})}),
        GetUpState(tree, &Wait(tree, 2, 3)),
        IdleState(tree),
        BackToStartState(tree),
    };
}

}  // namespace Thalor::Game
