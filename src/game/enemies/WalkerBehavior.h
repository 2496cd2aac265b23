#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/EnemyBehavior.h"

namespace Thalor::Game {

class WalkerEnemyController;

/// Base of the walkers' trees: the nodes and states that several kinds have in common.
class WalkerBehavior : public EnemyBehavior {
public:
    struct StateNames {
        static constexpr std::string_view Walk = "Walk";
        static constexpr std::string_view Attack = "Attack";
        static constexpr std::string_view GetUp = "GetUp";
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view BackToStart = "BackToStart";
    };

    std::string_view DefaultState() const override { return StateNames::Walk; }

protected:
    using State = Framework::AI::BehaviorTreeState;

    explicit WalkerBehavior(WalkerEnemyController& enemy);

    bool IsWalking() const;
    bool IsFarFromEnemy() const;

    /// Runs until the walk is over, and keeps the enemy on its feet.
    virtual Action& Walk(TreeBuilder& tree, std::string name);
    Action& WaitAttackInterval(TreeBuilder& tree);
    Action& PauseWalk(TreeBuilder& tree);
    Action& ResumeWalk(TreeBuilder& tree);
    Action& MakePathToEnemy(TreeBuilder& tree);
    Action& StayIdle(TreeBuilder& tree);
    Framework::AI::Condition& FarFromEnemy(TreeBuilder& tree);

    /// Walks, and then goes to "Attack".
    Placement WalkThenAttack(TreeBuilder& tree);
    /// Lies for some seconds, stands up and walks on, after `recover` when there is one.
    State& GetUpState(TreeBuilder& tree, Action* recover = nullptr);
    State& IdleState(TreeBuilder& tree);
    /// Waits, walks to where it was spawned and leaves the battle, under a sequence of that name.
    State& BackToStartState(TreeBuilder& tree, std::string sequenceName = "BackSq");
    State& BackToStartState(TreeBuilder& tree, Action& wait, Action& walkBack, std::string sequenceName = "BackSq");

private:
    Ref<WalkerEnemyController> m_Enemy;
};

}  // namespace Thalor::Game
