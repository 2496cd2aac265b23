/*
 * Keeps a projectile's ammunition within its limits and caches the trigonometry of its throw
 * angle. Changes to clip and reserve go through SetClipAmmo and SetAmmo, which do the clamping.
 */
#include "framework/weapons/WeaponProjectile.h"

namespace Thalor::Framework::Weapons {

const CurveProjectileParams::Cache& CurveProjectileParams::Trigonometry() const
{
    // ThrowAngle is public and may change at any time, so it is compared on each call. The cache
    // starts at the lowest float, which makes the first call compute.
    if (m_Cache.Angle != ThrowAngle) {
        const float radians = ThrowAngle * Math::DegToRad;
        m_Cache = {ThrowAngle, std::sin(2 * radians), std::tan(radians)};
    }
    return m_Cache;
}

void WeaponProjectile::SetClipAmmo(int amount)
{
    m_ClipAmmo = std::max(std::min(amount, ClipSize), 0);
}

void WeaponProjectile::SetAmmo(int amount)
{
    m_Ammo = std::max(std::min(amount, MaxAmmo - m_ClipAmmo), 0);
}

float WeaponProjectile::NormalizedClipAmmo() const
{
    return ClipSize > 0 ? float(m_ClipAmmo) / float(ClipSize) : 0;
}

void WeaponProjectile::SetNormalizedClipAmmo(float share)
{
    // Rounds down: of 30 rounds, a share of 0.99 gives 29.
    SetClipAmmo(Math::FloorToInt(Math::Clamp01(share) * float(ClipSize)));
}

void WeaponProjectile::LoadDefaultAmmo()
{
    MaxAmmo = std::max(MaxAmmo, 0);
    DefaultAmmo = std::min(DefaultAmmo, MaxAmmo);
    if (m_Ammo != 0)
        return;
    // The reserve is set first and the clip gets the rest. With 200 and a clip of 30 that is 170
    // and 30; with 20 it is 0 and 20, as the negative reserve is clamped.
    SetAmmo(DefaultAmmo - ClipSize);
    SetClipAmmo(DefaultAmmo - m_Ammo);
}

void WeaponProjectile::RefillClip()
{
    int need = ClipSize - m_ClipAmmo;
    if (!InfinitClip) {
        need = std::min(need, m_Ammo);
        SetAmmo(m_Ammo - need);
    }
    SetClipAmmo(m_ClipAmmo + need);
}

}  // namespace Thalor::Framework::Weapons
