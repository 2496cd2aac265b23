/*
 * Ties a carried weapon to its carrier. Pickup, Equip, Disarm and Drop are the stages: Pickup
 * notes the object's own tag and hands the carrier's colliders to the weapon, Equip lends the
 * object the carrier's tag, and Drop undoes all of this. SetLyingFree and EnableCache hold what
 * differs between lying free and being carried. The weapon, collider and other components are
 * optional, so each use of them is guarded.
 */
#include "framework/weapons/WeaponItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "framework/managers/CacheLifeTime.h"
#include "framework/managers/inventory/Inventory.h"
#include "framework/modules/DelayedSwitch.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void WeaponItem::GetReferences()
{
    InventoryItem::GetReferences();
    m_Weapon = GetObject().Get<Weapon>();
    m_DelayRender = GetObject().Get<Modules::DelayRender>();
    m_Renderer = GetObject().Get<Renderer>();
    m_Collider = GetObject().Get<Collider>();
}

void WeaponItem::AddAmmo(InventoryItem& sameItem)
{
    // An item that is not a weapon gives nothing. Projectiles are paired by index: if the other
    // weapon has three and this one two, the third is ignored.
    const auto* other = dynamic_cast<const WeaponItem*>(&sameItem);
    if (!m_Weapon || !other || !other->m_Weapon)
        return;
    const std::vector<WeaponProjectile>& offered = other->m_Weapon->Projectiles;
    for (size_t i = 0; i < std::min(offered.size(), m_Weapon->Projectiles.size()); ++i)
        m_Weapon->AddAmmo(int(i), offered[i].TotalAmmo());
}

void WeaponItem::Pickup()
{
    // Must be read before Equip overwrites the tag, since Drop puts this one back.
    m_OwnTag = GetObject().Tag;
    SetLyingFree(false);
    if (m_Weapon)
        for (Collider* collider : Carrier().GetAll<Collider>())
            m_Weapon->AddIgnoreCollider(*collider);
    EnableCache(false);
}

void WeaponItem::Equip()
{
    SetLyingFree(false);
    if (!m_Weapon)
        return;
    // HitAtOnce reports the object's tag with its hits, so from here on they carry the carrier's.
    GetObject().Tag = Carrier().Tag;
    if (m_DelayRender && m_Renderer)
        m_DelayRender->Reschedule();
}

void WeaponItem::Disarm()
{
    StopFiring();
}

void WeaponItem::Drop()
{
    SetLyingFree(true);
    if (m_Weapon) {
        StopFiring();
        GetObject().Tag = m_OwnTag;
        for (const Collider* collider : Carrier().GetAll<Collider>())
            m_Weapon->RemoveIgnoreCollider(*collider);
        // Lets it fall from rest instead of with a speed left from before.
        if (m_Rigidbody)
            m_Rigidbody->SetVelocity({});
    }
    EnableCache(true);
}

void WeaponItem::EnableCache(bool enable)
{
    if (auto* lifeTime = GetObject().Get<Managers::CacheLifeTime>())
        lifeTime->SetEnabled(enable);
}

void WeaponItem::SetLyingFree(bool isFree)
{
    if (m_Collider)
        m_Collider->SetEnabled(isFree);
    if (Trigger)
        Trigger->SetActive(isFree);
}

void WeaponItem::StopFiring()
{
    if (m_Weapon && m_Weapon->IsFiring())
        m_Weapon->StopFire();
}

SceneObject& WeaponItem::Carrier() const
{
    // Nothing is checked on the way, so the item must still be in a group with an inventory, also
    // while Drop runs.
    return Group()->GetInventory()->GetObject();
}

}  // namespace Thalor::Framework::Weapons
