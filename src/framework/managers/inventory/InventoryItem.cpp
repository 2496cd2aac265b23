/*
 * Parents an item to a slot or frees it, making its body kinematic meanwhile, and takes a
 * destroyed item out of its group.
 */
#include "framework/managers/inventory/InventoryItem.h"

#include "engine/physics/Rigidbody.h"
#include "framework/managers/inventory/InventoryGroup.h"

namespace Thalor::Framework::Managers {

void InventoryItem::AttachTo(Transform& slot)
{
    // The parent is set first, because the pose that follows is relative to it.
    GetObject().SetParent(&slot.GetObject());
    GetTransform().SetLocalPose(SlotLocalPosition, Math::Euler(SlotLocalRotation));
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(true);
}

void InventoryItem::DeAttach()
{
    GetObject().SetParent(nullptr);
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(false);
}

void InventoryItem::OnDestroy()
{
    // Otherwise the group would go on listing the destroyed item.
    if (m_Group)
        m_Group->Remove(*this);
    StaticBehaviour::OnDestroy();
}

}  // namespace Thalor::Framework::Managers
