#pragma once

#include "framework/ai/AccessLimitDecorator.h"
#include "framework/ai/Action.h"
#include "framework/ai/ChangeState.h"
#include "framework/ai/ConcurrentSelector.h"
#include "framework/ai/LoopSelector.h"
#include "framework/ai/PrioritySelector.h"
#include "framework/ai/RandomSelector.h"
#include "framework/ai/SequenceSelector.h"

namespace Thalor::Framework::AI {

/// A node at one place in a tree: the node alone, or `With(node, {{"Duration", 2}})`.
struct Placement {
    Placement(Behavior& node, BehaviorParameterCollection parameters = {})
        : Node(&node), Parameters(std::move(parameters))
    {}

    Behavior* Node;
    BehaviorParameterCollection Parameters;
};

inline Placement With(Behavior& node, BehaviorParameterCollection parameters)
{
    return {node, std::move(parameters)};
}

/// Makes the nodes of a tree, which owns them. Name the leaves and whatever is shared, then write the states as they
/// nest:
///
///     StateList GuardBehavior::CreateTree(TreeBuilder& tree)
///     {
///         auto& wait = tree.Action("Wait", std::bind_front(&GuardBehavior::Wait, this));
///         auto& strike = tree.Do("Strike", [this] { m_Guard->Strike(); });
///         auto& isNear = tree.Condition("IsNear", [this] { return m_Guard->IsNear(); });
///         return {
///             tree.State("Watch", {tree.Sequence("SpotSq", {isNear, tree.GoTo("GoToAttack", "Attack")})}),
///             tree.State("Attack", {tree.Sequence("AttackSq", {strike, With(wait, {{"Duration", 2}})})}),
///         };
///     }
class TreeBuilder {
public:
    using Children = std::initializer_list<Placement>;

    explicit TreeBuilder(std::vector<std::unique_ptr<Behavior>>& nodes) : m_Nodes(nodes) {}

    AI::Action& Action(std::string name, ActionHandler handler, ActionBeginHandler begin = {});
    /// An action that needs neither its node nor parameters. `begin` runs once at the start of each run.
    AI::Action& Action(std::string name, std::function<BehaviorResult()> handler, std::function<void()> begin = {});
    /// An action that does its work at once and succeeds.
    AI::Action& Do(std::string name, std::function<void()> work);

    AI::Condition& Condition(std::string name, ConditionHandler handler);
    AI::Condition& Condition(std::string name, std::function<bool()> test);

    /// Runs `child` when `test` holds, and fails otherwise.
    AI::Decorator& Decorator(std::string name, std::function<bool()> test, const Placement& child);
    /// A decorator that never fails, so that a sequence goes on past it.
    AI::Decorator& Optional(std::string name, std::function<bool()> test, const Placement& child);
    /// Runs `child` only while it holds `key`.
    AccessLimitDecorator& Limited(std::string name, std::shared_ptr<AccessKey> key, const Placement& child);

    ChangeState& GoTo(std::string name, std::string_view destinationState);

    SequenceSelector& Sequence(std::string name, Children children);
    PrioritySelector& Priority(std::string name, Children children);
    ConcurrentSelector& Concurrent(std::string name, Children children);
    RandomSelector& Random(std::string name, Children children);
    /// Endless until its LoopCount is set.
    LoopSelector& Loop(std::string name, Children children);
    BehaviorTreeState& State(std::string_view name, Children children);

    /// Makes a node of any class.
    template <class Node, class... Args>
    Node& Make(Args&&... args)
    {
        return static_cast<Node&>(*m_Nodes.emplace_back(std::make_unique<Node>(std::forward<Args>(args)...)));
    }

private:
    template <class Kind>
    Kind& MakeComposite(std::string name, Children children);

    std::vector<std::unique_ptr<Behavior>>& m_Nodes;
};

}  // namespace Thalor::Framework::AI
