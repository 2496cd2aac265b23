/*
 * Keeps the record of one tree pass: its number, last error, interruption and the edges that ran.
 * Begin clears the record, registration fills it in order, and the two log methods read it
 * afterwards. Begin leaves RunningActions alone, since those actions carry over from pass to pass.
 */
#include "framework/ai/BehaviorTreeStatus.h"

#include "engine/core/Log.h"
#include "framework/ai/Decorator.h"
#include "framework/ai/IBehaviorTree.h"
#include "framework/ai/PrioritySelector.h"

#include <algorithm>
#include <stdexcept>

namespace Thalor::Framework::AI {

namespace {

// Gives Parameters() something to refer to before the first SetParameters.
const BehaviorParameterCollection NoParameters;

}

// A negative MaxSequenceLength is raised to 0 first, because the cast to an unsigned size would
// turn -1 into a huge length.
BehaviorTreeStatus::BehaviorTreeStatus(IBehaviorTree* tree)
    : m_Tree(tree), m_Parameters(&NoParameters), m_Sequence(static_cast<std::size_t>(std::max(MaxSequenceLength, 0)))
{}

void BehaviorTreeStatus::Begin()
{
    Exception = nullptr;
    m_IsInterrupted = false;
    m_SequenceCount = 0;
    ++m_UpdateId;
}

void BehaviorTreeStatus::Abandon(Behavior& node)
{
    // No node has seen the next pass number yet, so under it everything counts as left behind.
    ++m_UpdateId;
    node.ResetBehavior(*this);
    // The current pass is still going on, so its own number must be back before further nodes are
    // visited.
    --m_UpdateId;
}

void BehaviorTreeStatus::RegisterForExecution(const BehaviorContainer& container)
{
    // The buffer keeps the size it was constructed with: with 200 slots, the 201st edge of a pass
    // throws.
    if (m_SequenceCount == m_Sequence.size())
        throw std::out_of_range("ExecutionSequence buffer is low. to avoid this error set higher value to "
                                "'BehaviorStatus.MaxSequenceLength'.");
    m_Sequence[m_SequenceCount++] = &container;
}

void BehaviorTreeStatus::LogExecutionSequence() const
{
    int position = 0;
    for (const BehaviorContainer* edge : ExecutionSequence())
        Log::Info("{0} - {1} : {2}", ++position, edge->GetBehavior().Name(), ToString(edge->Result));
}

void BehaviorTreeStatus::LogExecutionSequenceTree() const
{
    std::size_t nextEntry = 0;
    if (m_Tree && m_Tree->CurrentState())
        LogBranch(*m_Tree->CurrentState(), 0, nextEntry);
}

// Walks the nodes depth-first while nextEntry, shared by all the calls, moves through the
// sequence. If A and C of the children A, B and C ran, A matches its entry, B differs from the
// entry for C and prints nothing, and C then matches.
void BehaviorTreeStatus::LogBranch(const Behavior& node, std::size_t depth, std::size_t& nextEntry) const
{
    if (nextEntry >= m_SequenceCount)
        return;
    if (&m_Sequence[nextEntry]->GetBehavior() == &node) {
        Log::Info("{0} - {1}{2} : {3}", nextEntry, std::string(depth, '\t'), node.Name(), ToString(node.Result));
        ++nextEntry;
    }

    if (const auto* composite = dynamic_cast<const Composite*>(&node)) {
        for (const BehaviorContainer* edge : *composite)
            LogBranch(edge->GetBehavior(), depth + 1, nextEntry);
    } else if (const auto* decorator = dynamic_cast<const Decorator*>(&node); decorator && decorator->Child()) {
        LogBranch(decorator->Child()->GetBehavior(), depth + 1, nextEntry);
    }
}

}  // namespace Thalor::Framework::AI
