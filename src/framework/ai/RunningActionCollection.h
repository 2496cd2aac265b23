#pragma once

#include <cstddef>
#include <vector>

namespace Thalor::Framework::AI {

class Action;
class BehaviorParameterCollection;

/// An action that answered Running, with the parameters of the call that started it.
struct RunningAction {
    AI::Action* Action;
    const BehaviorParameterCollection* Parameters;
};

/// The running actions of one tree, each at most once, in the order they started.
class RunningActionCollection {
public:
    /// Does nothing for an action that is already listed.
    void Add(Action& action, const BehaviorParameterCollection& parameters);
    bool Remove(const Action& action);
    bool Contains(const Action& action) const;
    void Clear() { m_Entries.clear(); }

    std::size_t Count() const { return m_Entries.size(); }
    const RunningAction& operator[](std::size_t index) const { return m_Entries.at(index); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<RunningAction> m_Entries;
};

}  // namespace Thalor::Framework::AI
