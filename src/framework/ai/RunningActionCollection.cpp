/*
 * Keeps the list of running actions in a vector, telling actions apart by address.
 */
#include "framework/ai/RunningActionCollection.h"

#include <algorithm>

namespace Thalor::Framework::AI {

// Stores a pointer to the parameters, so they must outlive the entry. A repeated Add keeps the
// parameters of the first.
void RunningActionCollection::Add(Action& action, const BehaviorParameterCollection& parameters)
{
    if (!Contains(action))
        m_Entries.push_back({&action, &parameters});
}

// Later entries move down, so an index or iterator held across this call may no longer mean the
// same action.
bool RunningActionCollection::Remove(const Action& action)
{
    return std::erase_if(m_Entries, [&](const RunningAction& entry) { return entry.Action == &action; }) > 0;
}

bool RunningActionCollection::Contains(const Action& action) const
{
    return std::ranges::find(m_Entries, &action, &RunningAction::Action) != m_Entries.end();
}

}  // namespace Thalor::Framework::AI
