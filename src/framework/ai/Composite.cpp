/*
 * Holds the ordered edges to a node's children and the index at which a pass resumes. RunChild
 * updates that index, RunInOrder builds sequence behaviour on it, and ResetBehavior can clear it.
 * The edges live in a forward_list, whose elements do not move, so the pointers in m_Children stay
 * valid as children are added.
 */
#include "framework/ai/Composite.h"

#include "framework/ai/BehaviorTreeStatus.h"

#include <algorithm>

namespace Thalor::Framework::AI {

namespace {

const Behavior* NodeOf(const BehaviorContainer* edge)
{
    return &edge->GetBehavior();
}

}  // namespace

Composite::Composite(std::string name) : Behavior(std::move(name), BehaviorType::Composite) {}

void Composite::Add(Behavior* child, BehaviorParameterCollection parameters)
{
    if (child)
        m_Children.push_back(&m_Edges.emplace_front(*this, child, std::move(parameters)));
}

bool Composite::Remove(const Behavior* child)
{
    const auto edge = std::ranges::find(m_Children, child, NodeOf);
    if (edge == m_Children.end())
        return false;
    m_Children.erase(edge);
    return true;
}

void Composite::RemoveAll()
{
    m_Children.clear();
}

bool Composite::IsInSequenceChild(const Behavior& first, const Behavior& second) const
{
    const auto edge = std::ranges::find(m_Children, &first, NodeOf);
    // The search starts behind the first match, so passing one node as both arguments gives true
    // only if it is listed twice.
    return edge != end() && std::ranges::find(edge + 1, m_Children.end(), &second, NodeOf) != end();
}

void Composite::ResetBehavior(BehaviorTreeStatus& status)
{
    if (Result != BehaviorResult::Running)
        return;
    // A node already visited in this pass keeps its index, which belongs to the run still going
    // on.
    if (IsLeftBehind(status))
        m_RunningChildIndex = NoChild;
    for (int index = 0; index < ChildCount(); ++index)
        (*this)[index].GetBehavior().ResetBehavior(status);
    Behavior::ResetBehavior(status);
}

BehaviorResult Composite::RunChild(int index, BehaviorTreeStatus& status)
{
    const BehaviorResult result = (*this)[index].Execute(status);
    m_RunningChildIndex = result == BehaviorResult::Running ? index : NoChild;
    return result;
}

BehaviorResult Composite::RunInOrder(BehaviorTreeStatus& status)
{
    // NoChild is -1, so a fresh run starts at 0. The index is cleared before the loop because an
    // interrupted pass may run no child, and then nothing must be left to resume.
    int index = std::max(m_RunningChildIndex, 0);
    m_RunningChildIndex = NoChild;

    // Stands if no child runs, so an empty composite fails.
    BehaviorResult result = BehaviorResult::Failure;
    // If child 0 succeeds and child 1 answers Running, index 1 is stored and the next pass starts
    // there without repeating child 0.
    for (; index < ChildCount() && !status.IsInterrupted(); ++index) {
        result = RunChild(index, status);
        if (result != BehaviorResult::Success)
            break;
    }
    return result;
}

}  // namespace Thalor::Framework::AI
