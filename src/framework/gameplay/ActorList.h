#pragma once

#include "framework/gameplay/Actor.h"

#include <iterator>

namespace Thalor::Framework::Gameplay {

/// Actors in the order in which they were added.
class ActorList {
public:
    explicit ActorList(size_t capacity) { m_Actors.reserve(capacity); }

    void Add(Actor& actor);
    /// Its first entry; false when it has none.
    bool Remove(Actor& actor);
    void Clear();

private:
    friend class ActorWalk;

    std::vector<Ref<Actor>> m_Actors;
    uint32_t m_Version = 0;
};

/// One pass over a list, for a range-based `for`. Each actor is tested as the walk reaches it. Going on after the list
/// has changed throws std::logic_error.
class ActorWalk {
public:
    enum class Filter : uint8_t { All, Alive, Dead };

    ActorWalk(const ActorList& list, Filter filter);

    ActorWalk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    Actor& operator*() const { return *m_List->m_Actors.at(m_Index); }
    ActorWalk& operator++();
    bool operator==(std::default_sentinel_t) const { return m_Index >= m_List->m_Actors.size(); }

    int Count() const;
    /// A copy, for a caller that changes the list as it goes.
    std::vector<Ref<Actor>> ToList() const;

private:
    void SkipUnwanted();

    const ActorList* m_List;
    size_t m_Index = 0;
    uint32_t m_Version;
    Filter m_Filter;
};

}  // namespace Thalor::Framework::Gameplay
