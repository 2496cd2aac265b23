// The weapon's commands and states. What happens in a shot is in WeaponShots.cpp.

#include "framework/weapons/Weapon.h"

#include "engine/physics/Collider.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Weapons {

void Weapon::OnCreate()
{
    DynamicBehaviour::OnCreate();
    DamageFactor = 1;
    if (Projectiles.empty())
        Log::Error("A weapon must have at least one projectile.");
    for (WeaponProjectile& projectile : Projectiles)
        projectile.LoadDefaultAmmo();
}

void Weapon::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Collider = GetObject().Get<Collider>();
}

void Weapon::Start()
{
    if (GetObject().Tag.empty())
        Log::Warning("Weapon tag is not valid, may affect the treatment of bullet collision");
}

bool Weapon::HasAmmo() const
{
    return SelectedProjectile().TotalAmmo() > 0;
}

bool Weapon::CanFire() const
{
    const WeaponProjectile& projectile = SelectedProjectile();
    return m_State == WeaponState::Ready &&
           (projectile.ClipAmmo() > 0 || projectile.InfinitAmmo || projectile.InfinitClip);
}

void Weapon::StartFire()
{
    // A projectile with an Automatic of 0 or less has no burst limit, so it can start again
    // without a stop in between. m_StopFireCommand begins as true to let the first burst through.
    if (m_State != WeaponState::Ready || m_IsFiring || (SelectedProjectile().Automatic > 0 && !m_StopFireCommand))
        return;
    m_ShootCount = 0;
    m_StopFireCommand = false;
    m_IsFiring = true;
    OnFireStarted();
}

void Weapon::StopFire()
{
    m_StopFireCommand = true;
    // With an Automatic of 3, a stop after two shots is only noted, and FireOnce ends the burst at
    // the third. With 0 the count is always reached, so the stop works at once.
    if (m_IsFiring && (m_ShootCount >= SelectedProjectile().Automatic || SelectedProjectile().ClipAmmo() == 0))
        ForceStopFire();
}

void Weapon::ForceStopFire()
{
    // The exchange makes repeated stops raise FireStoped once.
    if (std::exchange(m_IsFiring, false))
        OnFireStoped();
}

bool Weapon::RequestReload()
{
    const WeaponProjectile& projectile = SelectedProjectile();
    if (projectile.ClipAmmo() < projectile.ClipSize && projectile.CanRefill())
        m_RequestReload = true;
    // A request that is still pending gives true as well.
    return m_RequestReload;
}

void Weapon::CancelReload()
{
    m_RequestReload = false;
    if (m_State != WeaponState::Reloading)
        return;
    // The clip is filled only when the wait finishes, so a reload cut short here adds nothing.
    m_State = WeaponState::Ready;
    m_BusyTW.End();
}

void Weapon::SetBusy(float busyTime)
{
    // A new call replaces a pending one, and 0 or less withdraws it; a busy spell under way is not
    // changed.
    m_RequestBusy = std::max(busyTime, 0.0f);
}

void Weapon::ChangeProjectile(int index)
{
    if (index >= 0 && index < std::ssize(Projectiles) && index != m_SelectedProjectileIndex)
        m_SwitchProjectileIndex = index;
}

void Weapon::ChangeProjectile(std::string_view name)
{
    // An unknown name gives an index equal to the size, which the other overload ignores.
    ChangeProjectile(int(std::ranges::find(Projectiles, name, &WeaponProjectile::Name) - Projectiles.begin()));
}

int Weapon::AddAmmo(int projectileIndex, int amount)
{
    WeaponProjectile& projectile = Projectiles.at(size_t(projectileIndex));
    const int before = projectile.TotalAmmo();
    if (before >= projectile.MaxAmmo)
        return 0;
    // With a maximum of 100 and a total of 90, an amount of 30 is cut to 10.
    projectile.SetAmmo(projectile.Ammo() + std::min(amount, projectile.MaxAmmo - before));
    return projectile.TotalAmmo() - before;
}

void Weapon::AddIgnoreCollider(Collider& collider)
{
    // Removing it first keeps the list free of duplicates.
    RemoveIgnoreCollider(collider);
    m_IgnoreColliders.emplace_back(collider);
}

bool Weapon::RemoveIgnoreCollider(const Collider& collider)
{
    return std::erase(m_IgnoreColliders, &collider) > 0;
}

void Weapon::PhysicsUpdate()
{
    if (Global::IsGamePaused || Projectiles.empty())
        return;
    // The finished wait is handled before the requests, so the next action can start in the same
    // step.
    if (m_BusyTW.IsEnabledAndOver())
        FinishWait();
    if (m_State == WeaponState::Ready)
        ServeRequests();
}

void Weapon::Wait(WeaponState state, float seconds)
{
    // The timer and the state are set together, because PhysicsUpdate finishes a wait only when
    // this timer is over.
    m_BusyTW.Begin(seconds, IgnoreTimeScale);
    m_State = state;
}

void Weapon::FinishWait()
{
    m_BusyTW.End();
    if (m_State == WeaponState::ChangeProjectile) {
        OnProjectileChanged(m_SelectedProjectileIndex, m_SwitchProjectileIndex);
        m_SelectedProjectileIndex = m_SwitchProjectileIndex;
        OnProjectileSelected();
    } else if (m_State == WeaponState::Reloading) {
        OnReloadCompleted();
    }
    // Ready comes last, so a StartFire called from the handlers above is ignored.
    m_State = WeaponState::Ready;
}

void Weapon::OnReloadCompleted()
{
    SelectedProjectile().RefillClip();
    ReloadCompleted.Raise(*this);
}

void Weapon::ServeRequests()
{
    const WeaponProjectile& projectile = SelectedProjectile();
    const bool isEmpty = projectile.ClipAmmo() == 0;
    // One request at most is served in a step. A reload that cannot be filled stays pending and
    // lets the others through. m_IsFiring is left alone by the waits, so firing resumes after
    // them.
    if (m_RequestReload && projectile.CanRefill()) {
        m_RequestReload = false;
        Wait(WeaponState::Reloading, isEmpty ? projectile.CompleteReloadTime : projectile.ReloadTime);
        OnReload(isEmpty);
    } else if (m_RequestBusy > 0) {
        Wait(WeaponState::Busy, std::exchange(m_RequestBusy, 0.0f));
    } else if (m_SwitchProjectileIndex != m_SelectedProjectileIndex) {
        Wait(WeaponState::ChangeProjectile, projectile.EquipTime);
    } else if (m_IsFiring) {
        if (isEmpty)
            HandleEmptyClip();
        else if (!IsShootDelayed())
            FireOnce();
    } else if (AutoReload && isEmpty && !m_RequestReload) {
        RequestReload();
        m_ShootCount = 0;
    }
}

void Weapon::HandleEmptyClip()
{
    // The clip is empty here, so StopFire ends the firing at once, even in the middle of a burst.
    if (AutoReload && RequestReload())
        return StopFire();
    OnEmpty();
    // Otherwise the next step would raise Empty again.
    if (!AutoReload)
        m_IsFiring = false;
}

void Weapon::FireOnce()
{
    OnShoot();
    const WeaponProjectile& projectile = SelectedProjectile();
    // The clip is read after the shot. If that was the last round, no fire interval begins and the
    // weapon stays ready, so a requested reload can start in the next step.
    if (projectile.ClipAmmo() > 0) {
        Wait(WeaponState::Refill, projectile.FireInterval);
    } else if (AutoReload) {
        RequestReload();
        m_ShootCount = 0;
    }

    ++m_ShootCount;
    // With an Automatic of 3, the first two shots return here and the third goes on to end the
    // burst.
    if (projectile.Automatic <= 0 || m_ShootCount < projectile.Automatic)
        return;
    if (AutoStopFire)
        StopFire();
    // Without AutoStopFire, m_StopFireCommand is still false here, which makes StartFire wait for
    // a StopFire.
    m_IsFiring = false;
}

}  // namespace Thalor::Framework::Weapons
