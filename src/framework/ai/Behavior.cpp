/*
 * Carries a pass from edge to node: the container hands over its parameters, and the node stamps
 * itself with the pass number and does its work. The stamp later tells a node still running in
 * this pass from one that an earlier pass left behind.
 */
#include "framework/ai/Behavior.h"

#include "framework/ai/BehaviorTreeStatus.h"

#include <stdexcept>

namespace Thalor::Framework::AI {

std::string_view ToString(BehaviorResult result)
{
    if (result == BehaviorResult::Running)
        return "Running";
    return result == BehaviorResult::Success ? "Success" : "Failure";
}

Behavior::Behavior(std::string name, BehaviorType type) : m_Name(std::move(name)), m_Type(type)
{
    if (m_Name.empty())
        throw std::invalid_argument("Invalid Behavior name");
}

BehaviorResult Behavior::Execute(BehaviorTreeStatus& status)
{
    m_LastUpdateId = status.UpdateId();
    try {
        Result = Behave(status);
    } catch (...) {
        status.Exception = std::current_exception();
        Result = BehaviorResult::Failure;
    }
    return Result;
}

void Behavior::ResetBehavior(BehaviorTreeStatus& status)
{
    if (IsLeftBehind(status))
        Result = BehaviorResult::Failure;
}

bool Behavior::IsLeftBehind(const BehaviorTreeStatus& status) const
{
    // A node that answered Running in pass 7 and is not reached in pass 8 compares 7 with 8 and
    // counts as left behind.
    return Result == BehaviorResult::Running && m_LastUpdateId != status.UpdateId();
}

BehaviorContainer::BehaviorContainer(Behavior& parent, Behavior* behavior, BehaviorParameterCollection parameters)
    : m_Parameters(std::move(parameters)), m_Behavior(behavior), m_Parent(&parent)
{
    if (!behavior)
        throw std::invalid_argument("Behavior is null.");
}

BehaviorResult BehaviorContainer::Execute(BehaviorTreeStatus& status)
{
    // Set before the node runs, because an action reads its parameters back from the status.
    status.SetParameters(m_Parameters);
    status.RegisterForExecution(*this);
    Result = m_Behavior->Execute(status);
    return Result;
}

}  // namespace Thalor::Framework::AI
