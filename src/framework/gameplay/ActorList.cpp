/*
 * Keeps actors in order of arrival and walks them through a filter. Every change to the list
 * raises its version, which a walk copies at its start and compares at each step, so that it never
 * goes on over shifted entries.
 */
#include "framework/gameplay/ActorList.h"

namespace Thalor::Framework::Gameplay {

void ActorList::Add(Actor& actor)
{
    m_Actors.emplace_back(actor);
    ++m_Version;
}

bool ActorList::Remove(Actor& actor)
{
    const auto found = std::ranges::find(m_Actors, &actor, &Ref<Actor>::Get);
    if (found == m_Actors.end())
        return false;
    m_Actors.erase(found);
    ++m_Version;
    return true;
}

void ActorList::Clear()
{
    m_Actors.clear();
    ++m_Version;
}

ActorWalk::ActorWalk(const ActorList& list, Filter filter) : m_List(&list), m_Version(list.m_Version), m_Filter(filter)
{
    // The first actor may be unwanted too, and operator* does not test it.
    SkipUnwanted();
}

ActorWalk& ActorWalk::operator++()
{
    if (m_Version != m_List->m_Version)
        throw std::logic_error("A list of actors was changed while it was being walked");
    ++m_Index;
    SkipUnwanted();
    return *this;
}

int ActorWalk::Count() const
{
    int count = 0;
    // The copy starts where this walk stands, so actors already passed are not counted.
    for (ActorWalk walk = begin(); walk != end(); ++walk)
        ++count;
    return count;
}

std::vector<Ref<Actor>> ActorWalk::ToList() const
{
    std::vector<Ref<Actor>> actors;
    for (Actor& actor : *this)
        actors.emplace_back(actor);
    return actors;
}

void ActorWalk::SkipUnwanted()
{
    for (; *this != end(); ++m_Index) {
        const Ref<Actor>& actor = m_List->m_Actors[m_Index];
        // Empty references are skipped under every filter, so operator* can dereference what it
        // finds; Alive wants IsDead to equal false, Dead true.
        if (actor && (m_Filter == Filter::All || actor->IsDead() == (m_Filter == Filter::Dead)))
            return;
    }
}

}  // namespace Thalor::Framework::Gameplay
