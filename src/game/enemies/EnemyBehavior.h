#pragma once

#include "framework/ai/BehaviorTree.h"
#include "framework/ai/TreeBuilder.h"

namespace Thalor::Game {

/// Base of the enemies' behaviour trees: the kinds of action that all of them are written with.
class EnemyBehavior : public Framework::AI::BehaviorTree {
protected:
    using Action = Framework::AI::Action;
    using Placement = Framework::AI::Placement;
    using StateList = Framework::AI::StateList;
    using TreeBuilder = Framework::AI::TreeBuilder;

    /// Calls `begin` and runs for as long as `isBusy` holds; at least for that first frame.
    static Action& Perform(TreeBuilder& tree, std::string name, std::function<void()> begin,
                           std::function<bool()> isBusy);
    /// Calls `begin` and runs for the seconds of game time that it returns.
    static Action& Timed(TreeBuilder& tree, std::string name, std::function<float()> begin);
    /// Succeeds as soon as the condition holds.
    static Action& Until(TreeBuilder& tree, std::string name, std::function<bool()> isDone);
    /// Calls `begin` and never ends.
    static Action& Forever(TreeBuilder& tree, std::string name, std::function<void()> begin);
    /// Waits for a time drawn between the two.
    static Action& Wait(TreeBuilder& tree, float minDuration, float maxDuration);
    static Action& Wait(TreeBuilder& tree, float duration);
    /// The node "GoTo<state>".
    static Framework::AI::ChangeState& GoTo(TreeBuilder& tree, std::string_view state);
};

}  // namespace Thalor::Game
