/*
 * Builds the leaf actions of the enemy trees from plain functions. Perform() is the core: Timed()
 * and Forever() are Perform() with a particular busy test, and both Wait() forms are Timed() with
 * a particular duration. Until() stands apart, as it has nothing to begin and can succeed in its
 * first frame.
 */
#include "game/enemies/EnemyBehavior.h"

#include "engine/core/Random.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

using namespace Framework;
using AI::BehaviorResult;

AI::Action& EnemyBehavior::Perform(TreeBuilder& tree, std::string name, std::function<void()> begin,
                                   std::function<bool()> isBusy)
{
    return tree.Action(std::move(name), [=](Action& action, const AI::BehaviorParameterCollection&) {
        // The first call finds the action not begun, so it calls `begin` and reports Running
        // without asking `isBusy`; later calls only ask. The functions are captured by value
        // because the node outlives this call.
        if (action.IsBegined())
            return isBusy() ? BehaviorResult::Running : BehaviorResult::Success;
        begin();
        return BehaviorResult::Running;
    });
}

AI::Action& EnemyBehavior::Timed(TreeBuilder& tree, std::string name, std::function<float()> begin)
{
    // Shared because both lambdas must see the same watch: one begins it, the other asks whether
    // it is over.
    const auto timer = std::make_shared<TimeWatch>();
    return Perform(
        tree, std::move(name), [=] { timer->Begin(begin()); }, [=] { return !timer->IsOver(); });
}

AI::Action& EnemyBehavior::Until(TreeBuilder& tree, std::string name, std::function<bool()> isDone)
{
    return tree.Action(std::move(name), [=] { return isDone() ? BehaviorResult::Success : BehaviorResult::Running; });
}

AI::Action& EnemyBehavior::Forever(TreeBuilder& tree, std::string name, std::function<void()> begin)
{
    return Perform(tree, std::move(name), std::move(begin), [] { return true; });
}

AI::Action& EnemyBehavior::Wait(TreeBuilder& tree, float minDuration, float maxDuration)
{
    // Drawn inside the lambda, so each time the wait begins it gets a new length rather than one
    // fixed when the tree was built.
    return Timed(tree, "Wait", [=] { return Random::Range(minDuration, maxDuration); });
}

AI::Action& EnemyBehavior::Wait(TreeBuilder& tree, float duration)
{
    return Timed(tree, "Wait", [=] { return duration; });
}

AI::ChangeState& EnemyBehavior::GoTo(TreeBuilder& tree, std::string_view state)
{
    // The state "Attack" gives a node named "GoToAttack".
    return tree.GoTo(fmt::format("GoTo{}", state), state);
}

}  // namespace Thalor::Game
