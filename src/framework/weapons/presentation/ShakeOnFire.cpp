/*
 * Raises a camera shake from its own position whenever the weapon's Shoot event fires.
 */
#include "framework/weapons/presentation/ShakeOnFire.h"

#include "framework/cameras/CameraShake.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void ShakeOnFire::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Weapon = GetObject().Require<Weapon>();
}

void ShakeOnFire::HookEvents()
{
    // Not checked for null, so GetReferences has to run first.
    m_Weapon->Shoot.Add(this, &ShakeOnFire::Weapon_Shoot);
}

void ShakeOnFire::UnhookEvents()
{
    // The reference may be empty by the time of unhooking.
    if (m_Weapon)
        m_Weapon->Shoot.RemoveAll(this);
}

void ShakeOnFire::Weapon_Shoot()
{
    CameraShake::RaiseShakeAll(this, Shake, GetTransform().Position());
}

}  // namespace Thalor::Framework::Weapons
