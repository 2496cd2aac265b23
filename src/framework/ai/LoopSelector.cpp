/*
 * Repeats the inherited in-order run, counting completed cycles across passes.
 */
#include "framework/ai/LoopSelector.h"

namespace Thalor::Framework::AI {

BehaviorResult LoopSelector::Behave(BehaviorTreeStatus& status)
{
    const BehaviorResult cycle = RunInOrder(status);
    if (cycle == BehaviorResult::Running)
        return cycle;

    if (cycle == BehaviorResult::Success) {
        m_RunningChildIndex = 0;
        ++m_LoopCounter;
        // Answering Running ends this pass and lets the next begin a new cycle. With LoopCount 3,
        // the first two cycles answer Running and the third falls through to Success.
        if (LoopCount <= 0 || m_LoopCounter < LoopCount)
            return BehaviorResult::Running;
    }
    m_LoopCounter = 0;
    return cycle;
}

void LoopSelector::ResetBehavior(BehaviorTreeStatus& status)
{
    // The count survives a reset in a pass that has already visited this node.
    if (IsLeftBehind(status))
        m_LoopCounter = 0;
    Composite::ResetBehavior(status);
}

}  // namespace Thalor::Framework::AI
