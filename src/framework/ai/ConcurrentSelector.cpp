/*
 * Visits every child in turn, counts their answers and stops as soon as a policy decides the
 * outcome. The counts start from zero in each pass, while m_ChildrenExecution lasts for the whole
 * run, so a settled child is counted by its stored Result without being executed again. Once there
 * is a verdict, the flags are cleared and the children abandoned, ready for a fresh run.
 */
#include "framework/ai/ConcurrentSelector.h"

#include "framework/ai/BehaviorTreeStatus.h"

namespace Thalor::Framework::AI {

BehaviorResult ConcurrentSelector::Behave(BehaviorTreeStatus& status)
{
    m_SuccessCount = 0;
    m_FailureCount = 0;
    // The flags are indexed by child position, so a changed number of children makes them start
    // over.
    if (std::ssize(m_ChildrenExecution) != ChildCount())
        ForgetExecutions();

    for (int index = 0; index < ChildCount(); ++index) {
        if (status.IsInterrupted()) {
            ForgetExecutions();
            break;
        }
        const BehaviorResult verdict = VisitChild(index, status);
        if (verdict != BehaviorResult::Running) {
            ForgetExecutions();
            // Abandon is used rather than a plain reset because children visited earlier in this
            // same pass may still be running and must stop too.
            for (int child = 0; child < ChildCount(); ++child)
                status.Abandon((*this)[child].GetBehavior());
            return verdict;
        }
        m_ChildrenExecution.at(static_cast<std::size_t>(index)) = true;
    }
    // Also reached when the answers are mixed: under FailOnAll and SucceedOnAll, one success and
    // one failure out of two children meet neither count, so the next pass visits both again.
    return BehaviorResult::Running;
}

/// Counts one child's answer and returns the selector's own: Running for as long as the policies leave it open.
BehaviorResult ConcurrentSelector::VisitChild(int index, BehaviorTreeStatus& status)
{
    BehaviorContainer& edge = (*this)[index];
    // Must be read before Execute, which can change the Result that HasSettled looks at.
    const bool runs = !HasSettled(index);
    const BehaviorResult result = runs ? edge.Execute(status) : edge.GetBehavior().Result;

    if (result == BehaviorResult::Failure) {
        ++m_FailureCount;
        const bool breaks = runs && BreakOnConditionFailure && edge.GetBehavior().Type() == BehaviorType::Condition;
        if (breaks || FailurePolicy == AI::FailurePolicy::FailOnOne || m_FailureCount == ChildCount())
            return BehaviorResult::Failure;
    } else if (result == BehaviorResult::Success) {
        ++m_SuccessCount;
        // Under SucceedOnAll a settled success still counts: if A settled earlier and B succeeds
        // now, the count reaches 2 of 2. Under SucceedOnOne the child must have run in this pass.
        if (SuccessPolicy == AI::SuccessPolicy::SucceedOnAll ? m_SuccessCount == ChildCount() : runs)
            return BehaviorResult::Success;
    }
    return BehaviorResult::Running;
}

/// The child has given the answer it was to be run until.
bool ConcurrentSelector::HasSettled(int index) const
{
    const Behavior& child = (*this)[index].GetBehavior();
    // The flag is tested as well, since Result alone may be left from an earlier run of the
    // selector.
    return m_ChildrenExecution.at(static_cast<std::size_t>(index)) &&
           ((child.Concurrency == ConcurrencyMode::UntilSuccess && child.Result == BehaviorResult::Success) ||
            (child.Concurrency == ConcurrencyMode::UntilFailure && child.Result == BehaviorResult::Failure));
}

void ConcurrentSelector::ForgetExecutions()
{
    m_ChildrenExecution.assign(static_cast<std::size_t>(ChildCount()), false);
}

void ConcurrentSelector::ResetBehavior(BehaviorTreeStatus& status)
{
    if (IsLeftBehind(status))
        ForgetExecutions();
    Composite::ResetBehavior(status);
}

}  // namespace Thalor::Framework::AI
