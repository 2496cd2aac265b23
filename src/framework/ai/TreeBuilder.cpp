/*
 * Builds the nodes of a behaviour tree and wires them together, one node for each call. Each path
 * ends in Make, which appends the node to the vector that the builder was given; the vector holds
 * pointers, so the returned references stay good as it grows. Parents take references to their
 * children, so a tree is built from the leaves up. Handlers without arguments are first wrapped to
 * the signature that the nodes call.
 */
#include "framework/ai/TreeBuilder.h"

namespace Thalor::Framework::AI {

namespace {

/// Gives a handler that takes nothing the sender and parameters that nodes pass. An empty handler stays empty.
template <class Handler, class Result>
Handler IgnoringArguments(std::function<Result()> handler)
{
    // Wrapping an empty handler would give one that tests as present and throws
    // std::bad_function_call when run.
    if (!handler)
        return {};
    return [handler = std::move(handler)](Behavior&, const BehaviorParameterCollection&) { return handler(); };
}

}  // namespace

Action& TreeBuilder::Action(std::string name, ActionHandler handler, ActionBeginHandler begin)
{
    // Inside the class, Action means the method, so the node's type needs its namespace in front;
    // the same goes for Condition and Decorator.
    return Make<AI::Action>(std::move(name), std::move(handler), std::move(begin));
}

Action& TreeBuilder::Action(std::string name, std::function<BehaviorResult()> handler, std::function<void()> begin)
{
    // Both wrappers yield the handler types of the overload above, so this call goes there and not
    // back to itself.
    return Action(std::move(name), IgnoringArguments<ActionHandler>(std::move(handler)),
                  IgnoringArguments<ActionBeginHandler>(std::move(begin)));
}

Action& TreeBuilder::Do(std::string name, std::function<void()> work)
{
    return Action(std::move(name), [work = std::move(work)](AI::Action&, const BehaviorParameterCollection&) {
        work();
        return BehaviorResult::Success;
    });
}

Condition& TreeBuilder::Condition(std::string name, ConditionHandler handler)
{
    return Make<AI::Condition>(std::move(name), std::move(handler));
}

Condition& TreeBuilder::Condition(std::string name, std::function<bool()> test)
{
    return Condition(std::move(name), IgnoringArguments<ConditionHandler>(std::move(test)));
}

Decorator& TreeBuilder::Decorator(std::string name, std::function<bool()> test, const Placement& child)
{
    auto& decorator = Make<AI::Decorator>(std::move(name), IgnoringArguments<ConditionHandler>(std::move(test)));
    decorator.SetChild(child.Node, child.Parameters);
    return decorator;
}

Decorator& TreeBuilder::Optional(std::string name, std::function<bool()> test, const Placement& child)
{
    auto& decorator = Decorator(std::move(name), std::move(test), child);
    decorator.NeverFail = true;
    return decorator;
}

AccessLimitDecorator& TreeBuilder::Limited(std::string name, std::shared_ptr<AccessKey> key, const Placement& child)
{
    auto& decorator = Make<AccessLimitDecorator>(std::move(name), ConditionHandler(), std::move(key));
    decorator.SetChild(child.Node, child.Parameters);
    return decorator;
}

ChangeState& TreeBuilder::GoTo(std::string name, std::string_view destinationState)
{
    // The destination is passed as a name, not a node, so a state may be referred to before it is
    // made and two states can lead to each other.
    return Make<ChangeState>(std::move(name), std::string(destinationState));
}

template <class Kind>
Kind& TreeBuilder::MakeComposite(std::string name, Children children)
{
    auto& composite = Make<Kind>(std::move(name));
    // The order of the list matters: it is the order in which a sequence runs its children.
    for (const Placement& child : children)
        composite.Add(child.Node, child.Parameters);
    return composite;
}

SequenceSelector& TreeBuilder::Sequence(std::string name, Children children)
{
    return MakeComposite<SequenceSelector>(std::move(name), children);
}

PrioritySelector& TreeBuilder::Priority(std::string name, Children children)
{
    return MakeComposite<PrioritySelector>(std::move(name), children);
}

ConcurrentSelector& TreeBuilder::Concurrent(std::string name, Children children)
{
    return MakeComposite<ConcurrentSelector>(std::move(name), children);
}

RandomSelector& TreeBuilder::Random(std::string name, Children children)
{
    return MakeComposite<RandomSelector>(std::move(name), children);
}

LoopSelector& TreeBuilder::Loop(std::string name, Children children)
{
    return MakeComposite<LoopSelector>(std::move(name), children);
}

BehaviorTreeState& TreeBuilder::State(std::string_view name, Children children)
{
    return MakeComposite<BehaviorTreeState>(std::string(name), children);
}

}  // namespace Thalor::Framework::AI
