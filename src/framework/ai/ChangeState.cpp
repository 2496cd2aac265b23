/*
 * Turns a node's execution into a request for another state, answering Success even when there is
 * no tree to ask.
 */
#include "framework/ai/ChangeState.h"

#include "framework/ai/BehaviorTreeStatus.h"
#include "framework/ai/IBehaviorTree.h"

namespace Thalor::Framework::AI {

ChangeState::ChangeState(std::string name, std::string destinationState)
    : Behavior(std::move(name), BehaviorType::ChangeState), m_DestinationState(std::move(destinationState))
{}

BehaviorResult ChangeState::Behave(BehaviorTreeStatus& status)
{
    // An interrupted pass already has a change pending, which a later node must not replace.
    if (status.Tree() && !status.IsInterrupted())
        status.Tree()->ChangeState(m_DestinationState);
    return BehaviorResult::Success;
}

}  // namespace Thalor::Framework::AI
