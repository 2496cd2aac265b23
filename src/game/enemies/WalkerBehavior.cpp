/*
 * Builds the nodes from which walkers' trees are put together. Their lambdas reach the controller
 * through m_Enemy when they run, so a setting such as AttackInterval is not fixed while the tree
 * is being built. A tree that uses WalkThenAttack or GetUpState also has to define the states they
 * go to.
 */
#include "game/enemies/WalkerBehavior.h"

#include "game/enemies/WalkerEnemyController.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

WalkerBehavior::WalkerBehavior(WalkerEnemyController& enemy) : m_Enemy(enemy) {}

bool WalkerBehavior::IsWalking() const
{
    // IsPaused is not asked, so a paused walk that still has IsMoving set counts as walking.
    return m_Enemy->Walker->IsMoving;
}

bool WalkerBehavior::IsFarFromEnemy() const
{
    return m_Enemy->DistanceToPlayer() > m_Enemy->TargetStopDistance;
}

AI::Action& WalkerBehavior::Walk(TreeBuilder& tree, std::string name)
{
    return Until(tree, std::move(name), [this] {
        // Standing up in each tick of the walk ends a ragdoll that is still on. The node finishes
        // as soon as the walker stops, whatever stopped it.
        if (IsWalking())
            m_Enemy->StandUp();
        return !IsWalking();
    });
}

AI::Action& WalkerBehavior::WaitAttackInterval(TreeBuilder& tree)
{
    return Timed(tree, "Wait", [this] { return m_Enemy->AttackInterval; });
}

AI::Action& WalkerBehavior::PauseWalk(TreeBuilder& tree)
{
    return tree.Do("PauseWalk", [this] { m_Enemy->PauseWalk(); });
}

AI::Action& WalkerBehavior::ResumeWalk(TreeBuilder& tree)
{
    return tree.Do("ResumeWalk", [this] { m_Enemy->ResumeWalk(); });
}

AI::Action& WalkerBehavior::MakePathToEnemy(TreeBuilder& tree)
{
    return tree.Do("MakePathToEnemy", [this] { m_Enemy->MakePathToEnemy(); });
}

AI::Action& WalkerBehavior::StayIdle(TreeBuilder& tree)
{
    return Forever(tree, "StayIdle", [this] { m_Enemy->StayIdle(); });
}

AI::Condition& WalkerBehavior::FarFromEnemy(TreeBuilder& tree)
{
    return tree.Condition("FarFromEnemy", [this] { return IsFarFromEnemy(); });
}

AI::Placement WalkerBehavior::WalkThenAttack(TreeBuilder& tree)
{
    // A path must be under way before this starts. Otherwise the walk counts as over at once and
    // the enemy attacks from where it stands.
    return tree.Sequence("WalkEnemySq", {Walk(tree, "WalkToEnemy"), GoTo(tree, StateNames::Attack)});
}

WalkerBehavior::State& WalkerBehavior::GetUpState(TreeBuilder& tree, Action* recover)
{
    auto& standUp = tree.Action("StandUp", [this] {
        m_Enemy->StandUp();
        // An enemy that is dead by now fails the sequence, so the steps after this one do not run.
        return m_Enemy->IsDead() ? AI::BehaviorResult::Failure : AI::BehaviorResult::Success;
    });
    auto& getUp = tree.Sequence("GetUpSq", {Wait(tree, 3, 4), standUp});
    getUp.Add(recover);
    // The path comes before the change of state, because the "Walk" state's own walk would end at
    // once without one. It comes after `recover`, so the enemy does not set off during it.
    getUp.Add(&MakePathToEnemy(tree));
    getUp.Add(&GoTo(tree, StateNames::Walk));
    return tree.State(StateNames::GetUp, {getUp});
}

WalkerBehavior::State& WalkerBehavior::IdleState(TreeBuilder& tree)
{
    // The node never finishes by itself, so only a change of state from elsewhere leads out of
    // here.
    return tree.State(StateNames::Idle, {StayIdle(tree)});
}

WalkerBehavior::State& WalkerBehavior::BackToStartState(TreeBuilder& tree, std::string sequenceName)
{
    return BackToStartState(tree, Wait(tree, 1, 4), Walk(tree, "WalkBack"), std::move(sequenceName));
}

WalkerBehavior::State& WalkerBehavior::BackToStartState(TreeBuilder& tree, Action& wait, Action& walkBack,
                                                        std::string sequenceName)
{
    auto& turnBack = tree.Do("MakePathToStart", [this] { m_Enemy->MakePathToStart(); });
    // Despite the node's name, the enemy is alive here: WalkerEnemyController ticks the tree of
    // living enemies only.
    auto& leave = tree.Do("Dead", [this] { m_Enemy->DestroySelf(); });
    return tree.State(
        StateNames::BackToStart,
        {tree.Sequence(std::move(sequenceName), {wait, turnBack, walkBack, leave, GoTo(tree, StateNames::Idle)})});
}

}  // namespace Thalor::Game
