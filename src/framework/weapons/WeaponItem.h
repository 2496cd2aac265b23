#pragma once

#include "framework/managers/inventory/InventoryItem.h"

namespace Thalor::Engine {
class Renderer;
}

namespace Thalor::Framework::Modules {
class DelayRender;
}

namespace Thalor::Framework::Weapons {

class Weapon;

/// Lets an inventory carry the Weapon on its object. While it is carried it does not collide or expire, and its bullets
/// pass through its carrier.
class WeaponItem : public Managers::InventoryItem {
public:
    Ref<SceneObject> Trigger;  ///< The volume to pick it up by, active while it lies free; optional.

    const Ref<Weapon>& GetWeapon() const { return m_Weapon; }

    void AddAmmo(InventoryItem& sameItem) override;
    void Equip() override;
    void Disarm() override;
    void Pickup() override;
    void Drop() override;

    /// Switches the CacheLifeTime on its object.
    void EnableCache(bool enable);

protected:
    void GetReferences() override;

private:
    void SetLyingFree(bool isFree);
    void StopFiring();
    SceneObject& Carrier() const;

    Ref<Weapon> m_Weapon;
    Ref<Modules::DelayRender> m_DelayRender;
    Ref<Renderer> m_Renderer;
    Ref<Collider> m_Collider;
    std::string m_OwnTag;  ///< The one that it had when it was picked up.
};

}  // namespace Thalor::Framework::Weapons
