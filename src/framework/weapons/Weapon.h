#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/weapons/WeaponProjectile.h"

namespace Thalor::Framework::Weapons {

class Bullet;
class StraightLineBullet;

enum class WeaponState : int32_t {
    Ready = 0,
    Refill = 1,  ///< Waiting out the fire interval.
    Reloading = 2,
    ChangeProjectile = 3,
    Busy = 4,
};

struct WeaponShootEventArgs {
    int Projectile;  ///< Its index.
    int ConsumedAmmo;
};

struct WeaponReloadEventArgs {
    bool IsComplete;  ///< The clip was empty.
};

struct WeaponChangeProjectileEventArgs {
    int PreviousProjectileIndex;
    int NewProjectileIndex;
};

/// Fires pooled bullets. Commands only leave requests; the physics step serves them, a reload before a busy spell,
/// before a change of projectile, before a shot. Give its object a tag: its bullets pass through whatever has the same.
class Weapon : public DynamicBehaviour {
public:
    HitSource Source = HitSource::None;
    std::vector<WeaponProjectile> Projectiles;  ///< At least one.
    bool AutoReload = true;
    bool AutoStopFire = true;      ///< Without it, a burst must be followed by StopFire before the next can start.
    bool IgnoreTimeScale = false;  ///< Its timers run on real time.
    bool ThrowCurveProjectilesOnTarget = true;
    std::optional<Vector3> Target;  ///< Where shots are aimed; without one, along the spawn point.
    float DamageFactor = 1;         ///< Set back to 1 in OnCreate.

    Event<> FireStarted;
    Event<> FireStoped;
    Event<> Empty;
    Event<Weapon&, const WeaponShootEventArgs&> Shoot;
    Event<Weapon&, const WeaponReloadEventArgs&> Reload;
    /// These two are raised while State and SelectedProjectileIndex are still the old ones.
    Event<Weapon&> ReloadCompleted;
    Event<Weapon&, const WeaponChangeProjectileEventArgs&> ProjectileChanged;

    WeaponState State() const { return m_State; }
    /// Stays on through reloads and waits.
    bool IsFiring() const { return m_IsFiring; }
    int SelectedProjectileIndex() const { return m_SelectedProjectileIndex; }
    WeaponProjectile& SelectedProjectile() { return Projectiles.at(size_t(m_SelectedProjectileIndex)); }
    const WeaponProjectile& SelectedProjectile() const { return Projectiles.at(size_t(m_SelectedProjectileIndex)); }
    virtual bool HasAmmo() const;
    virtual bool CanFire() const;
    /// While this is true, a weapon that is ready and firing holds its next shot back.
    virtual bool IsShootDelayed() const { return false; }

    /// Ignored unless the weapon is ready.
    virtual void StartFire();
    /// A burst under way goes on to its end.
    virtual void StopFire();
    void ForceStopFire();
    /// False with a full clip or nothing to fill it from.
    bool RequestReload();
    void CancelReload();
    void SetBusy(float busyTime);
    /// An unknown projectile and the selected one are ignored.
    void ChangeProjectile(int index);
    void ChangeProjectile(std::string_view name);
    /// Adds to the reserve, and returns how much of it there was room for.
    virtual int AddAmmo(int projectileIndex, int amount);

    /// Colliders that this weapon's bullets pass through.
    void AddIgnoreCollider(Collider& collider);
    bool RemoveIgnoreCollider(const Collider& collider);
    void ClearIgnoreColliders() { m_IgnoreColliders.clear(); }

    /// The velocity with which a falling body gets from one point to the other in that many seconds.
    static Vector3 CalculateBestThrowSpeed(Vector3 origin, Vector3 target, float timeToTarget);

protected:
    /// The bullets of one shot; valid until the next.
    using Bullets = std::span<const Ref<Bullet>>;

    void OnCreate() override;
    void GetReferences() override;
    void Start() override;
    void PhysicsUpdate() override;

    virtual void OnFireStarted() { FireStarted.Raise(); }
    virtual void OnFireStoped() { FireStoped.Raise(); }
    virtual void OnEmpty() { Empty.Raise(); }
    virtual void OnReload(bool isComplete) { Reload.Raise(*this, {isComplete}); }
    /// Fills the clip.
    virtual void OnReloadCompleted();
    virtual void OnProjectileChanged(int previous, int next) { ProjectileChanged.Raise(*this, {previous, next}); }
    /// Follows it, once the new projectile is the selected one and before that can be fired.
    virtual void OnProjectileSelected() {}

    /// How much ammunition a shot takes, which is also how many bullets it has.
    virtual int ConsumeAmmo() { return 1; }
    virtual void OnShoot();
    virtual Bullets ShootStraightLineBullets(int count);
    virtual Bullets ShootRaycastBullets(int count);
    virtual Bullets ShootCurveBullets(int count);
    /// Sends a bullet on its way.
    virtual void PrepareBullet(Bullet& bullet);

private:
    void FinishWait();
    void ServeRequests();
    void Wait(WeaponState state, float seconds);
    void FireOnce();
    void HandleEmptyClip();

    Quaternion DrawShotRotation() const;
    Quaternion CurveSpawnRotation() const;
    /// Null when the template lacks the component.
    template <class BulletType>
    BulletType* SpawnBullet(Quaternion rotation, bool active);
    void Propel(Bullet& bullet, Rigidbody& body);
    void Throw(Bullet& bullet, Rigidbody& body);
    void HitAtOnce(StraightLineBullet& bullet);
    void ShieldOwnCollidersFrom(Bullet& bullet);

    WeaponState m_State = WeaponState::Ready;
    TimeWatch m_BusyTW;
    bool m_IsFiring = false;
    bool m_StopFireCommand = true;  ///< A stop was asked for since the last start.
    bool m_RequestReload = false;
    float m_RequestBusy = 0;
    int m_SelectedProjectileIndex = 0;
    int m_SwitchProjectileIndex = 0;
    int m_ShootCount = 0;  ///< In the current burst.

    Ref<Collider> m_Collider;
    std::vector<Ref<Collider>> m_IgnoreColliders;
    std::vector<Ref<Bullet>> m_Shot;
};

}  // namespace Thalor::Framework::Weapons
