/*
 * Gives a weapon its Target and its selected projectile's throw angle, once as firing starts and
 * then in each physics step. The weapon's fire events switch the component on and off.
 */
#include "framework/weapons/CurveWeaponAsist.h"

#include "engine/physics/Physics.h"
#include "framework/core/math/MathHelper.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {
namespace {

constexpr float DistanceWithoutHit = 50;
/// At anything nearer it throws straight ahead, but never closer than the second.
constexpr float CloseRange = 10;
constexpr float ShortestThrow = 3;

}  // namespace

void CurveWeaponAsist::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Weapon = GetObject().Require<Weapon>();
    m_Weapon->ThrowCurveProjectilesOnTarget = true;
}

void CurveWeaponAsist::HookEvents()
{
    m_Weapon->FireStarted.Add(this, &CurveWeaponAsist::Weapon_FireStarted);
    m_Weapon->FireStoped.Add(this, &CurveWeaponAsist::Weapon_FireStoped);
}

void CurveWeaponAsist::UnhookEvents()
{
    if (!m_Weapon)
        return;
    m_Weapon->FireStarted.RemoveAll(this);
    m_Weapon->FireStoped.RemoveAll(this);
}

void CurveWeaponAsist::Start()
{
    // The weapon may be firing already by now, in which case the component has to stay on.
    SetEnabled(m_Weapon && m_Weapon->IsFiring());
}

void CurveWeaponAsist::PhysicsUpdate()
{
    UpdateTarget();
}

void CurveWeaponAsist::Weapon_FireStarted()
{
    SetEnabled(true);
    // Without this, a shot fired before the next physics step would use an old target.
    UpdateTarget();
}

void CurveWeaponAsist::Weapon_FireStoped()
{
    SetEnabled(false);
}

void CurveWeaponAsist::UpdateTarget()
{
    m_Weapon->Target = FindTarget();
    WeaponProjectile& projectile = m_Weapon->SelectedProjectile();
    // With limits of 20 and 60, a pitch of 30 is kept and one of 75 becomes 60.
    const float pitch = std::max(MathHelper::VerticalAngle(projectile.SpawnPoint->Forward()), 0.0f);
    projectile.CurveParams.ThrowAngle = Math::Clamp(pitch, MinAngle, MaxAngle);
}

Vector3 CurveWeaponAsist::FindTarget() const
{
    const Ray aim{AimDirection->Position(), AimDirection->Forward()};
    const auto hit = Physics::Raycast(aim, MaxDistance, Layers, QueryTriggers::Ignore);
    if (hit && hit->Distance >= CloseRange)
        return hit->Point;
    const Vector3 ahead = MathHelper::HorizontalDirectionNormalized({}, GetTransform().Forward());
    // A hit at 1 metre gives a throw of 3, one at 7 gives 7, and no hit gives 50.
    return GetTransform().Position() + ahead * (hit ? std::max(hit->Distance, ShortestThrow) : DistanceWithoutHit);
}

}  // namespace Thalor::Framework::Weapons
