#pragma once

#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// The enabled components that override one step, in the order in which they take it.
class StepList {
public:
    explicit StepList(Step step) : m_Step(size_t(step)) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Visits those that have started. Whatever is added during the walk waits for the next one.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        Tidy();
        // The components lie all over memory: asking for those a few places on lets the trips there overlap.
        constexpr size_t Ahead = 4;
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + Ahead < count)
                Prefetch(m_Entries[i + Ahead].Member);
            if (Component* component = m_Entries[i].Member; component && component->TakesSteps())
                Log::Guard([&] { visit(*component); });
        }
    }

private:
    struct Entry {
        Component* Member;  ///< Null once removed, until the next walk begins.
        int Order;
    };

    void Tidy();

    size_t m_Step;
    std::vector<Entry> m_Entries;
    bool m_IsTidy = true;
};

}  // namespace Thalor::Engine
