/*
 * Drives a walker that bites at close range and can jump aside when shot. Events_Hit only raises
 * the flag IsHitted; the walk state picks it up through HitByPlayer_Condition, which decides
 * whether it becomes a dodge. The controller's small methods feed the animator, and the tree
 * decides when they run.
 */
#include "game/enemies/kinds/HyenaController.h"

#include "engine/core/Random.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

void HyenaController::StandUp()
{
    WalkerEnemyController::StandUp();
    m_HyenaAnimatorManager->GetUp->Set();
}

void HyenaController::Hit()
{
    // With three types the call is Range(1, 4), and the + 1 is what lets type 3 come up.
    m_HyenaAnimatorManager->AttackType->SetValue(Random::Range(1, AttackTypes + 1));
    m_HyenaAnimatorManager->Attack->Set();
}

void HyenaController::StopWalk()
{
    Walker->StopMoving();
}

void HyenaController::Dodge()
{
    m_HyenaAnimatorManager->DodgeDirection->SetValue(Random::Value() < 0.5f ? -1 : 1);
    m_HyenaAnimatorManager->Dodge->Set();
}

void HyenaController::Start()
{
    WalkerEnemyController::Start();
    SetBehavior(HyenaBehavior::Create<HyenaBehavior>(*this));
    m_HyenaAnimatorManager = GetObject().Require<HyenaAnimatorManager>();
    ArmDamageTrigger();
}

void HyenaController::Update()
{
    WalkerEnemyController::Update();
    LeaveDeadPlayer(HyenaBehavior::StateNames::BackToStart);
}

void HyenaController::Events_Hit(Object* sender, HitEventArgs& args)
{
    WalkerEnemyController::Events_Hit(sender, args);
    // Stays raised until the tree's condition takes it, so a hit between two looks is not lost.
    if (args.Source() == HitSource::Player && args.IsTypeOf(HitType::Bullet))
        IsHitted = true;
}

HyenaBehavior::StateList HyenaBehavior::CreateTree(TreeBuilder& tree)
{
    auto& isHit = tree.Condition("HitByPlayer", [this] { return HitByPlayer_Condition(); });
    auto& stop = tree.Do("StopWalk", [this] { Hyena->StopWalk(); });
    auto& dodge = Timed(tree, "Dodge", [this] {
        Hyena->Dodge();
        return Hyena->DodgeDuration;
    });
    // One node serves two sequences: it starts the chase from the attack state, and after a dodge
    // it replaces the walk that StopWalk ended.
    auto& runOn = MakePathToEnemy(tree);
    auto& closeIn = tree.Sequence("ReachEnemySq", {FarFromEnemy(tree), runOn, GoTo(tree, StateNames::Walk)});
    auto& bite = tree.Do("HitTarget", [this] { Hyena->Hit(); });

    return {
        tree.State(StateNames::Walk, {tree.Sequence("CheckHitSq", {isHit, stop, dodge, runOn}), WalkThenAttack(tree)}),
        tree.State(StateNames::Attack, {closeIn, tree.Sequence("AttackSq", {bite, WaitAttackInterval(tree)})}),
        GetUpState(tree, &Wait(tree, 2)),
        IdleState(tree),
        BackToStartState(tree),
    };
}

bool HyenaBehavior::HitByPlayer_Condition()
{
    constexpr float RestAfterDodge = 0.5f;

    // The order matters. The flag is cleared before the timer is asked, so a bullet that lands
    // during a dodge is used up and cannot set off another one later. Without CanDodge the flag is
    // not even touched.
    if (!Hyena->CanDodge || !std::exchange(Hyena->IsHitted, false) || m_HitTW.IsEnabledButNotOver())
        return false;
    // At the default duration of 1 this blocks new dodges for 1.5 seconds, counted from the start
    // of the jump.
    m_HitTW.Begin(Hyena->DodgeDuration + RestAfterDodge);
    return true;
}

}  // namespace Thalor::Game
