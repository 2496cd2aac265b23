/*
 * Guards a single child with an optional condition and passes its answer up. Behave decides on
 * admission, TraceChild runs the admitted child, and NeverFail is applied last.
 */
#include "framework/ai/Decorator.h"

#include "framework/ai/BehaviorTreeStatus.h"

namespace Thalor::Framework::AI {

Decorator::Decorator(std::string name, ConditionHandler handler)
    : Behavior(std::move(name), BehaviorType::Decorator), m_Handler(std::move(handler))
{}

void Decorator::SetChild(Behavior* child, BehaviorParameterCollection parameters)
{
    if (child)
        m_Child.emplace(*this, child, std::move(parameters));
}

BehaviorResult Decorator::Behave(BehaviorTreeStatus& status)
{
    // Result still holds the previous answer here, so a decorator that was Running goes on with
    // its child without asking the handler again.
    const bool admitted =
        m_Child && (!m_Handler || Result == BehaviorResult::Running || m_Handler(*this, status.Parameters()));
    const BehaviorResult result = admitted ? TraceChild(status) : BehaviorResult::Failure;
    // Covers a refused condition and a missing child as well as a child that failed.
    return NeverFail && result == BehaviorResult::Failure ? BehaviorResult::Success : result;
}

// Subclasses can override this to change how an admitted child runs; Behave still applies
// NeverFail to what they return.
BehaviorResult Decorator::TraceChild(BehaviorTreeStatus& status)
{
    return m_Child ? m_Child->Execute(status) : BehaviorResult::Failure;
}

void Decorator::ResetBehavior(BehaviorTreeStatus& status)
{
    if (Result != BehaviorResult::Running)
        return;
    // The reset has to be handed down, or an action running below would not be told to stop.
    if (m_Child)
        m_Child->GetBehavior().ResetBehavior(status);
    Behavior::ResetBehavior(status);
}

}  // namespace Thalor::Framework::AI
