/*
 * Walks the children in order and returns the first answer other than Failure; if there is none,
 * or no child runs, it fails.
 */
#include "framework/ai/PrioritySelector.h"

#include "framework/ai/BehaviorTreeStatus.h"

namespace Thalor::Framework::AI {

BehaviorResult PrioritySelector::Behave(BehaviorTreeStatus& status)
{
    if (Priority == PriorityType::HighestPriority || m_RunningChildIndex == NoChild)
        m_RunningChildIndex = 0;

    // The loop needs its own index, because RunChild sets m_RunningChildIndex back to NoChild
    // after each failure.
    for (int index = m_RunningChildIndex; index < ChildCount() && !status.IsInterrupted(); ++index) {
        const BehaviorResult result = RunChild(index, status);
        if (result == BehaviorResult::Success) {
            // A later child may still be running from an earlier pass: if child 2 was running and
            // child 0 now succeeds, children 1 and 2 are reset.
            for (int later = index + 1; later < ChildCount(); ++later)
                (*this)[later].GetBehavior().ResetBehavior(status);
        }
        if (result != BehaviorResult::Failure)
            return result;
    }
    return BehaviorResult::Failure;
}

}  // namespace Thalor::Framework::AI
