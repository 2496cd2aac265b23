/*
 * Keeps the item list and the equipped and previous references in step with each item's own
 * m_Group. Add and Remove change both sides together, which lets Contains look at the item alone
 * instead of searching the list.
 */
#include "framework/managers/inventory/InventoryGroup.h"

namespace Thalor::Framework::Managers {

int InventoryGroup::IndexOf(const InventoryItem& item) const
{
    const auto found = std::ranges::find(m_Items, &item, &Ref<InventoryItem>::Get);
    return found == m_Items.end() ? -1 : int(found - m_Items.begin());
}

Ref<InventoryItem> InventoryGroup::FindByItemType(int itemType) const
{
    for (const Ref<InventoryItem>& item : m_Items)
        if (item && item->ItemType == itemType)
            return item;
    return nullptr;
}

void InventoryGroup::Add(InventoryItem& item)
{
    item.m_Group = this;
    m_Items.emplace_back(item);
}

void InventoryGroup::Remove(InventoryItem& item)
{
    item.m_Group = nullptr;
    std::erase(m_Items, &item);
    if (m_PreviousEquippedItem == &item)
        m_PreviousEquippedItem = nullptr;
    // Cleared last, so that listeners find the item already gone from the list.
    if (m_EquippedItem == &item)
        SetEquippedItem(nullptr);
}

void InventoryGroup::SetEquippedItem(Ref<InventoryItem> item)
{
    // The new item is stored before the event is raised, and setting the same item again raises
    // nothing.
    if (std::exchange(m_EquippedItem, item) != item)
        EquippedItemChanged.Raise(*this);
}

}  // namespace Thalor::Framework::Managers
