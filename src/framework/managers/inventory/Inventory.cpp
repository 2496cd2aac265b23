/*
 * Moves items between lying free, being carried in a group and being equipped, and keeps the
 * group's records in step with the scene objects. Pickup and Equip call each other: Equip first
 * picks up an item that has no group, and Pickup equips at once if the group wants its empty hand
 * filled or the item is not portable. Equip and Drop both release an equipped item through Disarm,
 * which is also where a group with AutoEquip looks for a replacement.
 */
#include "framework/managers/inventory/Inventory.h"

#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Managers {
namespace {

void RequireItem(const Ref<InventoryItem>& item)
{
    if (!item)
        throw std::invalid_argument("InventoryItem is null");
}

void WarnOfAnotherGroup()
{
    Log::Warning("Inventory Item belongs to another group");
}

bool UsesSlots(const InventoryGroup& group)
{
    return group.DisarmMode == InventoryItemDisarmMode::AttachToSlot;
}

}  // namespace

void Inventory::OnCreate()
{
    StaticBehaviour::OnCreate();
    for (InventoryGroup& group : Groups)
        group.m_Inventory = this;
}

InventoryGroup* Inventory::GetGroup(const InventoryItem& item)
{
    const auto found = std::ranges::find(Groups, item.GroupId, &InventoryGroup::GroupId);
    return found == Groups.end() ? nullptr : &*found;
}

bool Inventory::HasItem(const InventoryItem& item)
{
    const InventoryGroup* group = GetGroup(item);
    return group && group->FindByItemType(item.ItemType);
}

Ref<Transform> Inventory::GetDisarmSlot(std::span<const Ref<Transform>> slots, int selectedSlot) const
{
    if (slots.empty())
        return nullptr;
    // An empty reference counts as the fullest slot, so it is picked as the emptiest only if the
    // list holds nothing better.
    const auto load = [](const Ref<Transform>& slot) {
        return slot ? slot->GetObject().ChildCount() : std::numeric_limits<int>::max();
    };
    const Ref<Transform>& emptiest = *std::ranges::min_element(slots, {}, load);
    // With child counts 2, 1, 3 and selectedSlot 2 the third slot is taken, but with 2, 0, 3 the
    // second is. The cast turns a negative selection into a huge number, which fails the range
    // test.
    return load(emptiest) > 0 && size_t(selectedSlot) < slots.size() ? slots[size_t(selectedSlot)] : emptiest;
}

bool Inventory::Pickup(Ref<InventoryItem> item)
{
    RequireItem(item);
    InventoryGroup* group = GetGroup(*item);
    if (!group)
        return false;
    if (item->Group()) {
        if (!group->Contains(*item))
            WarnOfAnotherGroup();
        return false;
    }

    // Items that already have a group were turned away above; otherwise a carried item would be
    // found here as its own duplicate.
    if (const Ref<InventoryItem> held = group->FindByItemType(item->ItemType)) {
        held->AddAmmo(*item);
        if (group->DestroySameItems)
            CacheManager::DestroyCache(item->GetObject());
        return true;
    }

    if (item->Portable)
        Stow(*item, *group);
    // Joining the group comes before the item's own Pickup, which can then rely on Group(), and
    // before Equip, which would otherwise call Pickup again.
    group->Add(*item);
    item->Pickup();
    if ((group->AutoEquip && !group->EquippedItem()) || !item->Portable)
        Equip(item);
    return true;
}

void Inventory::Equip(Ref<InventoryItem> item)
{
    RequireItem(item);
    InventoryGroup* group = GetGroup(*item);
    if (!group)
        return Log::Error("Invalid Inventory Group Id");
    if (!item->Group())
        Pickup(item);
    if (!group->Contains(*item))
        return WarnOfAnotherGroup();
    // Pickup may have equipped the item already, in which case there is nothing left to do.
    if (group->EquippedItem() == item)
        return;

    // The old item goes first. When its Disarm goes through, listeners of EquippedItemChanged hear
    // of an empty hand before they hear of the new item.
    EmptyHand(*group);
    group->SetEquippedItem(item);
    if (item->Portable) {
        // Stow hides the carried items of a group that does not use slots, so the item has to be
        // shown again.
        item->GetObject().SetActive(true);
        if (group->EquipSlot)
            item->AttachTo(*group->EquipSlot);
    }
    item->Equip();
}

void Inventory::Disarm(Ref<InventoryItem> item)
{
    if (!item || !item->Group() || item->Group()->EquippedItem() != item)
        return Log::Warning("Invalid item to Disarm");
    InventoryGroup& group = *item->Group();

    if (item->Portable) {
        if (UsesSlots(group) && group.DisarmSlots.empty())
            return Log::Warning("Invalid DisarmSlots of InventoryGroup id : {0} ", group.GroupId);
        // Without slots Stow only hides the item, which would then stay parented to the equip
        // slot.
        item->DeAttach();
        Stow(*item, group);
    }
    group.m_PreviousEquippedItem = item;
    // The hand is emptied before EquipAnother runs, so the Equip that it calls finds nothing to
    // disarm and does not come back here.
    group.SetEquippedItem(nullptr);
    item->Disarm();
    if (group.AutoEquip)
        EquipAnother(group, *item);
}

Ref<InventoryItem> Inventory::GetExtraItemToDrop(const InventoryGroup& group) const
{
    if (group.Count() == 0)
        return nullptr;
    // A selection outside the list falls back to the item carried longest.
    return group[group.SelectedSlot >= 0 && group.SelectedSlot < group.Count() ? group.SelectedSlot : 0];
}

void Inventory::Drop(Ref<InventoryItem> item)
{
    if (!item || !item->Group())
        return;
    InventoryGroup& group = *item->Group();
    if (group.EquippedItem() == item)
        Disarm(item);
    if (UsesSlots(group))
        item->DeAttach();
    // The item's own Drop runs while Group() is still set; Remove clears it.
    item->Drop();
    group.Remove(*item);
    item->GetObject().SetActive(true);
}

void Inventory::DropAll()
{
    // Drop takes items out of the groups' lists, so the loop has to run over a copy.
    std::vector<Ref<InventoryItem>> items;
    for (const InventoryGroup& group : Groups)
        items.insert(items.end(), group.begin(), group.end());
    for (const Ref<InventoryItem>& item : items)
        Drop(item);
}

void Inventory::Stow(InventoryItem& item, const InventoryGroup& group) const
{
    item.GetObject().SetActive(UsesSlots(group));
    if (!UsesSlots(group))
        return;
    if (const Ref<Transform> slot = GetDisarmSlot(group.DisarmSlots, group.SelectedSlot))
        item.AttachTo(*slot);
}

/// Disarms without the group reaching for a replacement.
void Inventory::EmptyHand(InventoryGroup& group)
{
    if (!group.EquippedItem())
        return;
    // With AutoEquip left on, Disarm would equip some other item just before Equip puts the
    // requested one in the hand.
    const bool autoEquip = std::exchange(group.AutoEquip, false);
    Disarm(group.EquippedItem());
    group.AutoEquip = autoEquip;
}

void Inventory::EquipAnother(const InventoryGroup& group, const InventoryItem& disarmed)
{
    for (const Ref<InventoryItem>& item : group)
        if (item && item != &disarmed)
            return Equip(item);
}

}  // namespace Thalor::Framework::Managers
