#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Managers {

class InventoryGroup;

/// Base of what an Inventory can carry. The inventory decides when each of its operations runs.
class InventoryItem : public StaticBehaviour {
public:
    int GroupId = 0;
    int ItemType = 0;      ///< A group holds at most one item of each type.
    bool Portable = true;  ///< False: it is only a record, which is never moved or hidden, and is equipped at once.
    Vector3 SlotLocalPosition{};
    Vector3 SlotLocalRotation{};  ///< Euler angles.

    /// Empty while nobody carries it.
    const Ref<InventoryGroup>& Group() const { return m_Group; }

    /// Hangs it on the slot, out of the reach of physics.
    virtual void AttachTo(Transform& slot);
    virtual void DeAttach();

    /// Another item of its type was picked up.
    virtual void AddAmmo(InventoryItem& sameItem) = 0;
    /// It has become its group's equipped item.
    virtual void Equip() = 0;
    /// It has stopped being that.
    virtual void Disarm() = 0;
    /// It has joined its group.
    virtual void Pickup() = 0;
    /// It is about to leave its group.
    virtual void Drop() = 0;

protected:
    InventoryItem() = default;

    void OnDestroy() override;

private:
    friend class InventoryGroup;

    Ref<InventoryGroup> m_Group;
};

}  // namespace Thalor::Framework::Managers
