#pragma once

#include "framework/weapons/Weapon.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Thalor::Engine

namespace Thalor::Game {

class WeaponEntity;

/// The player's main gun. It takes its figures from the catalogue, heats up and locks when it overheats, and fires
/// either free silver bullets or golden ones that are paid for shot by shot.
class GunnerWeapon : public Framework::Weapons::Weapon {
public:
    static constexpr int SilverProjectile = 0;
    static constexpr int GoldenProjectile = 1;
    static constexpr float MAXHOT = 100;

    int EntityId = 101;
    Ref<Template> HotSmock;     ///< Particles and an AudioSource, put at the muzzle; it smokes while overheated.
    Ref<Template> LineOfSight;  ///< A WeaponLineOfSight, put at the muzzle.
    std::shared_ptr<AudioClip> HeatSound;

    /// Empty when the catalogue has none of EntityId.
    const Ref<WeaponEntity>& Entity();

    /// 0..1.
    float HotPercent() const { return m_HotValue / MAXHOT; }
    /// From the shot that made it fully hot until it has cooled right down: it does not fire meanwhile.
    bool IsOverheated() const { return m_IsCoolingFromMaxHot; }
    /// From the cooler's start until the first shot after its time.
    bool IsFreezed() const { return m_CoolerTW.IsEnabled(); }
    /// What is left of the cooler's time, 0..1.
    float FreezePercent() const { return 1 - m_CoolerTW.Percent(); }
    /// For so many seconds shots add no heat. An overheated gun can fire again at once.
    void ApplyCooler(float duration);

    bool IsGoldenFireEnable() const { return m_IsGoldenFireEnable; }
    /// A change stops the fire. Golden fire goes off by itself once a bullet cannot be paid for.
    void SetIsGoldenFireEnable(bool enable);

    // In this battle
    int SilverShootCount() const { return m_SilverCount; }
    int GoldenShootCount() const { return m_GoldenCount; }

    /// Refused while overheated.
    void StartFire() override;
    /// Also adds the shots since the last stop to the weapon's wear.
    void StopFire() override;

protected:
    void Start() override;
    void Update() override;
    void OnShoot() override;
    void OnProjectileSelected() override;

private:
    void LoadEntity();
    SceneObject& AttachToMuzzle(const Template& source);
    void EnableHotSmock(bool enable);
    void CheckGoldenFire();
    void HeatUp();
    void CoolDown();

    Ref<WeaponEntity> m_Entity;
    bool m_IsGoldenFireEnable = false;
    int m_ShootCounter = 0;  ///< Not yet added to the wear.
    int m_SilverCount = 0;
    int m_GoldenCount = 0;

    float m_HotValue = 0;
    bool m_IsCoolingFromMaxHot = false;
    Framework::TimeWatch m_CoolDelayTW;
    Framework::TimeWatch m_CoolerTW;
    Ref<ParticleSystem> m_HotSmock;
    Ref<AudioSource> m_Audio;
};

}  // namespace Thalor::Game
