#pragma once

#include "framework/managers/inventory/InventoryGroup.h"

#include <deque>

namespace Thalor::Framework::Managers {

/// What a character carries. An item goes from lying free to carried, to equipped, and back; misuse is logged and
/// changes nothing, except that Pickup and Equip throw std::invalid_argument for no item.
class Inventory : public StaticBehaviour {
public:
    std::deque<InventoryGroup> Groups;  ///< Fill it before OnCreate, with emplace_back.

    /// The first with the item's GroupId, or null.
    InventoryGroup* GetGroup(const InventoryItem& item);
    /// Whether it carries something of the item's type.
    bool HasItem(const InventoryItem& item);

    /// The first empty slot, else the selected one, else the one with the least on it.
    virtual Ref<Transform> GetDisarmSlot(std::span<const Ref<Transform>> slots, int selectedSlot) const;
    /// Picks the item up first, if need be.
    virtual void Equip(Ref<InventoryItem> item);
    virtual void Disarm(Ref<InventoryItem> item);
    /// Whether it was taken. One of a type that is already carried only hands over its ammunition.
    virtual bool Pickup(Ref<InventoryItem> item);
    /// The item that a character would give up to make room.
    virtual Ref<InventoryItem> GetExtraItemToDrop(const InventoryGroup& group) const;
    virtual void Drop(Ref<InventoryItem> item);
    void DropAll();

protected:
    void OnCreate() override;

private:
    void Stow(InventoryItem& item, const InventoryGroup& group) const;
    void EmptyHand(InventoryGroup& group);
    void EquipAnother(const InventoryGroup& group, const InventoryItem& disarmed);
};

}  // namespace Thalor::Framework::Managers
