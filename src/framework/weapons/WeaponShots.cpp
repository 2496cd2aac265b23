// What happens in a weapon's shot: where its bullets appear, and how each kind is sent off.

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/EventManager.h"
#include "framework/core/math/MathHelper.h"
#include "framework/managers/CacheManager.h"
#include "framework/weapons/StraightLineBullet.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {
namespace {

// Stands in for a distance of 0, so that a flat throw divides to infinity, which is handled below,
// and not to NaN.
constexpr float SmallestPositive = std::numeric_limits<float>::denorm_min();
constexpr float MinTimeScale = 0.001f;

/// The range formula for level ground, with the difference in height folded into the distance.
float SpeedToReach(Vector3 offset, const WeaponProjectile& projectile)
{
    // Solves distance = speed² · sin(2 · angle) / gravity for the speed. At 45 degrees, a target
    // 20 away and 5 up counts as 25 away, which under a gravity of 10 needs a speed of about 15.8.
    // The result is not capped at InitialSpeed.
    const CurveProjectileParams& curve = projectile.CurveParams;
    float distance = std::max(SmallestPositive, std::min(MathHelper::HorizontalMagnitude(offset), projectile.Range));
    if (curve.TangentThrowAngle() != 0)
        distance += offset.y / curve.TangentThrowAngle();

    const float speed = std::sqrt(distance * glm::length(Physics::Gravity) / curve.Sin2ThrowAngle());
    // A flat throw has a sine of 0, so no speed would satisfy the formula.
    if (std::isinf(speed))
        return projectile.InitialSpeed;
    // A target far below can make the distance negative, and its root NaN: at 45 degrees, 10 away
    // and 15 down gives -5. The bullet is then all but dropped.
    return std::isnan(speed) ? SmallestPositive : speed;
}

float ExactSpeedToReach(Vector3 offset, const WeaponProjectile& projectile)
{
    const CurveProjectileParams& curve = projectile.CurveParams;
    const float distance = std::min(MathHelper::HorizontalMagnitude(offset), projectile.Range);
    // How far gravity must pull the bullet below its straight line of throw by the time it is over
    // the target. The time for that fall is the flight time, and distance over time is the
    // horizontal speed, which the cosine turns into the speed along the throw. At 45 degrees, 20
    // away and 5 up, the drop is 15; under a gravity of 10 that takes 1.73 seconds and a speed of
    // about 16.3.
    const float drop = distance * curve.TangentThrowAngle() - offset.y;
    // The target lies on or above the line of throw, where no speed is enough, so the bullet gets
    // all it may have.
    if (drop <= 0)
        return projectile.InitialSpeed;
    const float flightTime = std::sqrt(2 * drop / glm::length(Physics::Gravity));
    return std::min(distance / flightTime / std::cos(curve.ThrowAngle * Math::DegToRad), projectile.InitialSpeed);
}

}  // namespace

Vector3 Weapon::CalculateBestThrowSpeed(Vector3 origin, Vector3 target, float timeToTarget)
{
    // Solves offset = speed · time + gravity · time² / 2 for the speed, as a vector. The time must
    // be above 0. For a target 10 ahead at the same height, 2 seconds and a gravity of 10, it is 5
    // forward and 10 up.
    return (target - origin) / timeToTarget - Physics::Gravity * (timeToTarget / 2);
}

void Weapon::OnShoot()
{
    WeaponProjectile& projectile = SelectedProjectile();
    // Paid for before anything is spawned, so a bullet that fails to appear still costs its round,
    // and the event below still reports the full count.
    const int count = ConsumeAmmo();
    if (!projectile.InfinitAmmo)
        projectile.SetClipAmmo(projectile.ClipAmmo() - count);

    const Bullets bullets = projectile.Type == ProjectileType::Curve     ? ShootCurveBullets(count)
                            : projectile.Type == ProjectileType::Raycast ? ShootRaycastBullets(count)
                                                                         : ShootStraightLineBullets(count);
    for (const Ref<Bullet>& bullet : bullets)
        PrepareBullet(*bullet);
    Shoot.Raise(*this, {m_SelectedProjectileIndex, count});
}

void Weapon::PrepareBullet(Bullet& bullet)
{
    bullet.Source = Source;
    bullet.Target = Target;
    // Ray bullets are still inactive here. One that is dead after this call is not switched on
    // below, so it never shows.
    bullet.StartJourney();
    bullet.Type |= SelectedProjectile().HitType;
    if (!bullet.IsDead)
        bullet.GetObject().SetActive(true);
}

// Takes a bullet from the cache, fills it from the selected projectile and appends it to m_Shot,
// which the caller has to clear first. Returns null if nothing was spawned or the object lacks a
// BulletType; callers must check.
template <class BulletType>
BulletType* Weapon::SpawnBullet(Quaternion rotation, bool active)
{
    const WeaponProjectile& projectile = SelectedProjectile();
    SceneObject* object =
        Managers::CacheManager::Spawn(projectile.BulletTemplate, projectile.SpawnPosition(), rotation, active);
    BulletType* bullet = object ? object->Get<BulletType>() : nullptr;
    if (!bullet) {
        if (object)
            Log::Error("The bullet '{}' lacks the component that its weapon needs", object->Name);
        Managers::CacheManager::DestroyCache(object);
        return nullptr;
    }
    // A cached object may have flown before, so its old state is cleared before the new values go
    // in.
    bullet->ForgetLastFlight();
    bullet->Shooter = GetObject();
    bullet->Source = Source;
    bullet->SetDamage(projectile.InstantHitDamage * DamageFactor);
    bullet->Direction = Math::Normalized(rotation * Axis::Forward);
    bullet->Range = projectile.Range;
    bullet->Speed = projectile.InitialSpeed;
    m_Shot.emplace_back(bullet);
    return bullet;
}

Quaternion Weapon::DrawShotRotation() const
{
    const WeaponProjectile& projectile = SelectedProjectile();
    const Vector3 aim =
        Target ? Math::Normalized(*Target - projectile.SpawnPosition()) : projectile.SpawnPoint->Forward();
    // Drawn anew for each bullet, so those of one shot scatter. A spread of 2 turns the aim by
    // anything from -2 to 2 degrees.
    const float pitch = Random::Range(-projectile.Spread.x, projectile.Spread.x);
    const float yaw = Random::Range(-projectile.Spread.y, projectile.Spread.y);
    return Math::LookRotation(Math::Euler(pitch, yaw, 0) * aim);
}

Weapon::Bullets Weapon::ShootStraightLineBullets(int count)
{
    m_Shot.clear();
    for (int i = 0; i < count; ++i) {
        Bullet* bullet = SpawnBullet<Bullet>(DrawShotRotation(), true);
        Rigidbody* body = bullet ? bullet->GetObject().Get<Rigidbody>() : nullptr;
        // Without a body that physics moves, the bullet gets no push here and has just its
        // Direction and Speed.
        if (body && !body->IsKinematic())
            Propel(*bullet, *body);
    }
    return m_Shot;
}

void Weapon::Propel(Bullet& bullet, Rigidbody& body)
{
    ShieldOwnCollidersFrom(bullet);
    // At a time scale of 0.5, a speed of 30 becomes 60, so the bullet covers the same ground in
    // real time. Near 0 the division would blow up, so the speed is left alone.
    const bool outrunsTimeScale = IgnoreTimeScale && Time::Scale() > MinTimeScale;
    const float speed = outrunsTimeScale ? bullet.Speed / Time::Scale() : bullet.Speed;
    // A body from the cache may still have the velocity of its last flight, and the push would add
    // to it.
    body.SetVelocity({});
    // A falling body is pushed by impulse, so a heavier one leaves more slowly; others get the
    // speed whatever their mass.
    body.AddForce(bullet.Direction * speed, body.UseGravity ? ForceMode::Impulse : ForceMode::VelocityChange);
}

Weapon::Bullets Weapon::ShootRaycastBullets(int count)
{
    m_Shot.clear();
    for (int i = 0; i < count; ++i) {
        // Spawned inactive, so that the layer mask and the result of HitAtOnce are in place before
        // PrepareBullet switches it on.
        auto* bullet = SpawnBullet<StraightLineBullet>(DrawShotRotation(), false);
        if (!bullet)
            continue;
        bullet->LayerMask = SelectedProjectile().LayerMask;
        if (const auto* body = bullet->GetObject().Get<Rigidbody>(); body && !body->IsKinematic())
            ShieldOwnCollidersFrom(*bullet);
        if (SelectedProjectile().HitAtSpawn)
            HitAtOnce(*bullet);
    }
    return m_Shot;
}

void Weapon::HitAtOnce(StraightLineBullet& bullet)
{
    const WeaponProjectile& projectile = SelectedProjectile();
    const auto hit =
        Physics::Raycast({projectile.SpawnPosition(), bullet.Direction}, projectile.Range, projectile.LayerMask);
    if (!hit)
        return;
    // Ends the trace at the hit, even if what was hit has no EventManager to tell. After a miss
    // the bullet keeps the projectile's full range.
    bullet.Range = hit->Distance;
    bullet.RaycastDestination = hit->Point;

    const auto* events = hit->Collider->GetObject().Get<EventManager>();
    if (!events)
        return;
    RaycastHitEventArgs args(bullet.Shooter, projectile.HitType | HitType::Bullet | HitType::Raycast, Source, nullptr);
    args.SetRaycastHit(*hit);
    args.Damage = bullet.Damage();
    args.Tag = GetObject().Tag;
    args.CauseParticle = bullet.CauseParticle;
    events->RaiseHit(this, args);
}

Quaternion Weapon::CurveSpawnRotation() const
{
    const WeaponProjectile& projectile = SelectedProjectile();
    switch (projectile.CurveParams.InitialRotation) {
    case InitialCurveProjectileRotation::Forward:
        // The weapon's up direction settles the roll, which forward alone leaves open.
        return Math::LookRotation(projectile.SpawnPoint->Forward(), GetTransform().Up());
    case InitialCurveProjectileRotation::AbsoluteCustom: return projectile.CurveParams.Rotation;
    case InitialCurveProjectileRotation::RelativeCustom:
        return projectile.CurveParams.Rotation * GetTransform().Rotation();
    default: return {};
    }
}

Weapon::Bullets Weapon::ShootCurveBullets(int count)
{
    m_Shot.clear();
    for (int i = 0; i < count; ++i) {
        Bullet* bullet = SpawnBullet<Bullet>(CurveSpawnRotation(), true);
        if (!bullet)
            continue;
        // The spawn rotation is only for looks and need not point along the flight, so
        // SpawnBullet's direction is replaced. Throw takes its heading from this one when it has
        // no target. Spread plays no part in curved shots.
        bullet->Direction = SelectedProjectile().SpawnPoint->Forward();
        if (auto* body = bullet->GetObject().Get<Rigidbody>())
            Throw(*bullet, *body);
    }
    return m_Shot;
}

void Weapon::Throw(Bullet& bullet, Rigidbody& body)
{
    ShieldOwnCollidersFrom(bullet);
    const WeaponProjectile& projectile = SelectedProjectile();
    const CurveProjectileParams& curve = projectile.CurveParams;

    Vector3 heading = bullet.Direction;
    if (ThrowCurveProjectilesOnTarget && Target) {
        heading = *Target - projectile.SpawnPosition();
        bullet.Speed = curve.ExactSpeed ? ExactSpeedToReach(heading, projectile) : SpeedToReach(heading, projectile);
    }
    // Only the compass direction of the heading counts; the climb comes from ThrowAngle. It is
    // negated because a positive pitch turns forward downwards.
    bullet.Direction = Math::Euler(-curve.ThrowAngle, MathHelper::HorizontalAngle(heading), 0) * Axis::Forward;
    body.AddForce(bullet.Direction * bullet.Speed, ForceMode::Impulse);
    if (curve.Torque > 0)
        body.AddRelativeTorque(bullet.Direction * curve.Torque);
}

// Has to run before the bullet is pushed, or it could strike its own weapon or carrier on the way
// out.
void Weapon::ShieldOwnCollidersFrom(Bullet& bullet)
{
    if (m_Rigidbody)
        bullet.PassThrough(m_Collider);
    for (const Ref<Collider>& collider : m_IgnoreColliders)
        bullet.PassThrough(collider);
}

}  // namespace Thalor::Framework::Weapons
