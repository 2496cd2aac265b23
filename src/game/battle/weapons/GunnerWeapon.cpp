/*
 * Runs a gun's fire, heat and ammunition from a catalogue entry. Each shot is counted, paid for if
 * golden, and passed to the heating; full heat sets a lock that StartFire respects, then stops the
 * fire. Update waits out the delay before it cools, and the lock opens only at zero heat or
 * through the cooler. Changes of ammunition end in CheckGoldenFire, which settles whether golden
 * fire can be afforded and selects the projectile.
 */
#include "game/battle/weapons/GunnerWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Global.h"
#include "game/battle/weapons/WeaponLineOfSight.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {
namespace {

void Load(Framework::Weapons::WeaponProjectile& projectile, const BulletEntity& bullet)
{
    projectile.FireInterval = bullet.FireInterval;
    projectile.InstantHitDamage = bullet.Damage;
    projectile.Spread = bullet.Spread;
}

}  // namespace

void GunnerWeapon::Start()
{
    Weapon::Start();
    if (HotSmock) {
        SceneObject& smoke = AttachToMuzzle(*HotSmock);
        m_HotSmock = smoke.GetInChildren<ParticleSystem>();
        m_Audio = smoke.Get<AudioSource>();
        EnableHotSmock(false);
    }
    LoadEntity();
    if (LineOfSight)
        AttachToMuzzle(*LineOfSight).Require<WeaponLineOfSight>().Weapon = this;
}

SceneObject& GunnerWeapon::AttachToMuzzle(const Template& source)
{
    SceneObject& instance = source.Instantiate(Projectiles.at(SilverProjectile).SpawnPoint->GetObject());
    instance.GetTransform().SetLocalPose({}, {});
    return instance;
}

const Ref<WeaponEntity>& GunnerWeapon::Entity()
{
    // Lets callers ask before Start has run, and looks again for as long as nothing was found.
    if (!m_Entity)
        LoadEntity();
    return m_Entity;
}

void GunnerWeapon::LoadEntity()
{
    if (const Ref<GameDatabase> database = GameDatabase::Instance())
        m_Entity = database->Find<WeaponEntity>(EntityId);
    if (!m_Entity)
        return;
    Load(Projectiles.at(SilverProjectile), m_Entity->SilverBullet());
    if (std::ssize(Projectiles) > GoldenProjectile)
        Load(Projectiles[GoldenProjectile], m_Entity->GoldenBullet());
}

void GunnerWeapon::StartFire()
{
    if (!m_IsCoolingFromMaxHot)
        Weapon::StartFire();
}

void GunnerWeapon::StopFire()
{
    Weapon::StopFire();
    // The counter is zeroed before AddShoot runs, so a second stop adds no shot twice.
    if (m_ShootCounter > 0)
        Entity()->AddShoot(std::exchange(m_ShootCounter, 0));
}

void GunnerWeapon::OnShoot()
{
    Weapon::OnShoot();
    ++m_ShootCounter;
    if (m_IsGoldenFireEnable) {
        ++m_GoldenCount;
        GameDatabase::Instance()->Buy(Entity()->GoldenBullet().Price, 1);
        // Checked after paying, so golden fire goes off before a shot that the player cannot
        // afford.
        CheckGoldenFire();
    } else {
        ++m_SilverCount;
    }
    HeatUp();
}

void GunnerWeapon::SetIsGoldenFireEnable(bool enable)
{
    if (std::exchange(m_IsGoldenFireEnable, enable) == enable)
        return;
    StopFire();
    CheckGoldenFire();
}

/// A change that was asked for cannot be taken back, so the switch may have been thrown again meanwhile.
void GunnerWeapon::OnProjectileSelected()
{
    CheckGoldenFire();
}

void GunnerWeapon::CheckGoldenFire()
{
    if (m_IsGoldenFireEnable && !GameDatabase::Instance()->CanBuy(Entity()->GoldenBullet().Price)) {
        m_IsGoldenFireEnable = false;
        StopFire();
        SaveGame::MyInstance()->Save();
    }
    ChangeProjectile(m_IsGoldenFireEnable ? GoldenProjectile : SilverProjectile);
}

void GunnerWeapon::HeatUp()
{
    if (m_CoolerTW.IsEnabledButNotOver())
        return;
    m_CoolerTW.End();
    m_HotValue += Entity()->HotPerShoot;
    // With a HotPerShoot of 30 the heat goes 30, 60, 90 and then 120, which is held at 100: the
    // fourth shot locks the gun.
    if (m_HotValue < MAXHOT)
        return;
    m_HotValue = MAXHOT;
    m_CoolDelayTW.Begin(Entity()->CoolDelay);
    m_IsCoolingFromMaxHot = true;
    EnableHotSmock(true);
    // OnShoot has already counted this shot, so the wear added here includes the one that
    // overheated the gun.
    StopFire();
}

void GunnerWeapon::Update()
{
    if (m_CoolDelayTW.IsEnabledAndOver())
        m_CoolDelayTW.End();
    else if (!m_CoolDelayTW.IsEnabled() && m_HotValue > 0 && (!IsFiring() || m_IsCoolingFromMaxHot || IsFreezed()))
        CoolDown();
}

void GunnerWeapon::CoolDown()
{
    m_HotValue = std::max(m_HotValue - Entity()->CoolSpeed * Time::Delta(), 0.0f);
    // The max above lands on exactly 0, which makes this comparison reliable. The exchange puts
    // the smoke out once, not in each frame.
    if (m_HotValue == 0 && std::exchange(m_IsCoolingFromMaxHot, false))
        EnableHotSmock(false);
}

void GunnerWeapon::ApplyCooler(float duration)
{
    m_CoolerTW.Begin(duration);
    // The heat itself is kept. With the delay ended and the gun frozen, Update brings it down even
    // during fire.
    m_CoolDelayTW.End();
    m_IsCoolingFromMaxHot = false;
    EnableHotSmock(false);
}

void GunnerWeapon::EnableHotSmock(bool enable)
{
    if (!m_HotSmock)
        return;
    m_HotSmock->EmissionEnabled = enable;
    if (enable)
        Framework::Global::Instance()->PlayOneShot(m_Audio, HeatSound, Framework::SoundCategory::FX);
}

}  // namespace Thalor::Game
