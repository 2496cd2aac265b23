/*
 * Asks a handler a yes-or-no question and maps the reply, optionally reversed, to Success or
 * Failure.
 */
#include "framework/ai/Condition.h"

#include "framework/ai/BehaviorTreeStatus.h"

namespace Thalor::Framework::AI {

Condition::Condition(std::string name, ConditionHandler handler)
    : Behavior(std::move(name), BehaviorType::Condition), m_Handler(std::move(handler))
{}

BehaviorResult Condition::Behave(BehaviorTreeStatus& status)
{
    // With Reverse set, a reply of true gives true != true, hence Failure. A missing handler fails
    // even with Reverse set.
    const bool holds = m_Handler && m_Handler(*this, status.Parameters()) != Reverse;
    return holds ? BehaviorResult::Success : BehaviorResult::Failure;
}

}  // namespace Thalor::Framework::AI
