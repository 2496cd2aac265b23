/*
 * Shows and hides effects by switching their object on and off. A weapon event calls Show, the
 * activation runs OnEnable, which spawns the particle and starts any timer, and Update hides the
 * object again when its time is up.
 */
#include "framework/weapons/presentation/MuzzleEffects.h"

#include "engine/core/Random.h"
#include "framework/managers/CacheManager.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void MuzzleEffect::OnCreate()
{
    DynamicBehaviour::OnCreate();
    Hide();
}

void MuzzleEffect::Hide()
{
    m_LifeTimeTW.End();
    GetObject().SetActive(false);
}

void MuzzleEffect::SpawnParticle() const
{
    if (!Weapon)
        return;
    const auto index = size_t(Weapon->SelectedProjectileIndex());
    // A projectile without an entry, or with an empty one, just has no particle.
    if (index < Particle.size() && Particle[index])
        Managers::CacheManager::Spawn(Particle[index], GetTransform().Position(), GetTransform().Rotation());
}

void MuzzleFlash::HookEvents()
{
    if (Weapon)
        Weapon->Shoot.Add(this, &MuzzleFlash::Show);
}

void MuzzleFlash::UnhookEvents()
{
    if (Weapon)
        Weapon->Shoot.RemoveAll(this);
}

void MuzzleFlash::OnEnable()
{
    MuzzleEffect::OnEnable();
    // A continuous flash has no timer and keeps its scale, as Update ends it by the weapon's
    // firing instead.
    if (!Continues) {
        m_LifeTimeTW.Begin(LifeTime, IgnoreTimeScale);
        // One random number for all three axes, so the flash changes size but not shape.
        GetTransform().SetLocalScale(Vector3(Random::Range(MinScale, MaxScale)));
    }
    SpawnParticle();
}

void MuzzleFlash::Update()
{
    if (Continues ? Weapon && !Weapon->IsFiring() : m_LifeTimeTW.IsOver())
        Hide();
}

void MuzzleStart::HookEvents()
{
    if (Weapon)
        Weapon->FireStarted.Add(this, &MuzzleStart::Show);
}

void MuzzleStart::UnhookEvents()
{
    if (Weapon)
        Weapon->FireStarted.RemoveAll(this);
}

void MuzzleStart::OnEnable()
{
    MuzzleEffect::OnEnable();
    m_LifeTimeTW.Begin(LifeTime, Weapon && Weapon->IgnoreTimeScale);
    SpawnParticle();
}

void MuzzleStart::Update()
{
    if (m_LifeTimeTW.IsOver())
        Hide();
}

}  // namespace Thalor::Framework::Weapons
