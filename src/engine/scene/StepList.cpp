/*
 * Keeps the components of one step sorted by their order while they come and go. Add and Remove
 * only append or blank an entry, so a walk in progress keeps its indices; Tidy erases and sorts
 * before the next one.
 */
#include "engine/scene/StepList.h"

namespace Thalor::Engine {

void StepList::Add(Component& component)
{
    const int order = component.StepOrder();
    // An equal order keeps the list tidy, since newcomers go behind their equals.
    if (!m_Entries.empty() && order < m_Entries.back().Order)
        m_IsTidy = false;
    component.m_ListSlots[m_Step] = uint32_t(m_Entries.size());
    m_Entries.push_back({&component, order});
}

void StepList::Remove(Component& component)
{
    m_Entries[component.m_ListSlots[m_Step]].Member = nullptr;
    m_IsTidy = false;
}

void StepList::Tidy()
{
    if (std::exchange(m_IsTidy, true))
        return;

    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.Member; });

    // An insertion sort: stable, free of allocation, and linear when only a few newcomers are out of place.
    for (auto entry = m_Entries.begin(); entry != m_Entries.end(); ++entry)
        if (entry != m_Entries.begin() && entry->Order < entry[-1].Order)
            std::rotate(std::ranges::upper_bound(m_Entries.begin(), entry, entry->Order, {}, &Entry::Order), entry,
                        entry + 1);

    // Erasing and sorting moved entries, and Remove finds them by these slots.
    for (size_t slot = 0; slot < m_Entries.size(); ++slot)
        m_Entries[slot].Member->m_ListSlots[m_Step] = uint32_t(slot);
}

}  // namespace Thalor::Engine
