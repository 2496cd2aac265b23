/*
 * On each Update, picks an enemy to aim at and passes its aim point to the weapon, or clears the
 * weapon's target. PickTarget first stores the muzzle's position and direction, and IsInRange
 * measures against these, so it must not be called before they are fresh. The held target is
 * tested before the others.
 */
#include "framework/gameplay/WeaponTargetPicker.h"

#include "framework/core/math/MathHelper.h"
#include "framework/gameplay/ActorManager.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Gameplay {

void WeaponTargetPicker::Start()
{
    m_Weapon = GetObject().Require<Weapons::Weapon>();
    Lerp.PreWrap = Lerp.PostWrap = CurveWrap::Clamp;
}

void WeaponTargetPicker::Update()
{
    if (!m_Weapon || !ActorManager::MainPlayer())
        return;
    if (AlwaysAsist || m_Weapon->IsFiring())
        PickTarget();
    else
        m_Target = nullptr;
    m_Weapon->Target = m_Target ? std::optional(m_Target->TargetToShoot()) : std::nullopt;
}

void WeaponTargetPicker::PickTarget()
{
    const Weapons::WeaponProjectile& projectile = m_Weapon->SelectedProjectile();
    m_Forward = projectile.SpawnPoint->Forward();
    m_SpawnPosition = projectile.SpawnPosition();
    if (m_Target && !m_Target->IsDead() && IsInRange(m_Target->TargetToShoot()))
        return;

    m_Target = nullptr;
    // The first match wins, not the nearest.
    for (Actor& enemy : ActorManager::EnemiesAlive()) {
        if (IsInRange(enemy.TargetToShoot())) {
            m_Target = enemy;
            return;
        }
    }
}

bool WeaponTargetPicker::IsInRange(Vector3 point) const
{
    const Vector3 toPoint = point - m_SpawnPosition;
    const float distance = MathHelper::HorizontalMagnitude(toPoint);
    if (distance > MaxDistance || distance < MinDistance)
        return false;
    // Height counts here but not in the distance above. With the defaults and a linear curve, an
    // enemy 150 m away gives a narrowing of 0.5 and a limit of 10 - 9 * 0.5 = 5.5 degrees.
    const float angle = Math::Angle(toPoint, m_Forward);
    const float narrowing = Lerp.Evaluate(Math::InverseLerp(MinDistance, MaxDistance, distance));
    return angle < MaxAngle && angle <= Math::Lerp(MaxAngle, MinAngle, narrowing);
}

}  // namespace Thalor::Framework::Gameplay
