/*
 * Emits a single particle for each Shoot event of the assigned weapon.
 */
#include "framework/weapons/presentation/WeaponShellParticle.h"

#include "engine/render/ParticleSystem.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void WeaponShellParticle::OnCreate()
{
    m_Particles = GetObject().Get<ParticleSystem>();
    // Weapon must be assigned beforehand, as it is not looked up on the object; without it there
    // is a warning and no shells.
    if (Weapon)
        Weapon->Shoot.Add(this, &WeaponShellParticle::Weapon_Shoot);
    else
        Log::Warning("unasigned weapon parameter");
}

void WeaponShellParticle::OnDestroy()
{
    if (Weapon)
        Weapon->Shoot.RemoveAll(this);
}

void WeaponShellParticle::Weapon_Shoot()
{
    if (m_Particles)
        m_Particles->Emit(1);
}

}  // namespace Thalor::Framework::Weapons
