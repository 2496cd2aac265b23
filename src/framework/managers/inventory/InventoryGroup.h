#pragma once

#include "framework/managers/inventory/InventoryItem.h"

namespace Thalor::Framework::Managers {

class Inventory;

/// What becomes of an item that is carried but not equipped.
enum class InventoryItemDisarmMode : int32_t {
    Deactive = 0,      ///< It is hidden.
    AttachToSlot = 1,  ///< It hangs on a disarm slot.
};

/// The carried items of one group id, in the order in which they were picked up. At most one is equipped.
class InventoryGroup : public Object {
public:
    std::string Name;
    int GroupId = 0;
    Ref<Transform> EquipSlot;
    std::vector<Ref<Transform>> DisarmSlots;
    InventoryItemDisarmMode DisarmMode = InventoryItemDisarmMode::Deactive;
    bool DestroySameItems = true;  ///< A duplicate leaves the scene once its ammunition has been taken.
    bool AutoEquip = false;        ///< An empty hand takes an item that is picked up or already carried.
    int SelectedSlot = 0;          ///< The preferred disarm slot, and the preferred item to drop.

    Event<InventoryGroup&> EquippedItemChanged;

    const Ref<Inventory>& GetInventory() const { return m_Inventory; }
    const Ref<InventoryItem>& EquippedItem() const { return m_EquippedItem; }
    /// The one that was disarmed last, while it is still carried.
    const Ref<InventoryItem>& PreviousEquippedItem() const { return m_PreviousEquippedItem; }

    int Count() const { return int(m_Items.size()); }
    /// Throws std::out_of_range.
    const Ref<InventoryItem>& operator[](int index) const { return m_Items.at(size_t(index)); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    /// -1 for an item that it does not hold.
    int IndexOf(const InventoryItem& item) const;
    bool Contains(const InventoryItem& item) const { return item.Group() == this; }
    Ref<InventoryItem> FindByItemType(int itemType) const;

private:
    friend class Inventory;
    friend class InventoryItem;

    void Add(InventoryItem& item);
    void Remove(InventoryItem& item);
    void SetEquippedItem(Ref<InventoryItem> item);

    Ref<Inventory> m_Inventory;
    std::vector<Ref<InventoryItem>> m_Items;
    Ref<InventoryItem> m_EquippedItem;
    Ref<InventoryItem> m_PreviousEquippedItem;
};

}  // namespace Thalor::Framework::Managers
