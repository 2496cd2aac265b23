#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/weapons/presentation/WeaponShellParticle.h"
#include "framework/weapons/presentation/WeaponSpreadShake.h"

namespace Thalor::Framework {
struct CameraShakeEventArgs;
}

namespace Thalor::Game {

class GunnerWeapon;
class Player;

/// Shrinks the flame of the ParticleSystem on its object while the player aims, so that it does not hide the target.
class FlameAimSize : public Component {
public:
    Ref<Game::Player> Player;
    float AimPercent = 0.2f;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<ParticleSystem> m_Flame;
    RandomRange m_FullSize;
    RandomRange m_FullSpeed;
    bool m_IsAim = false;
};

/// Throws out a spent shell for each of the player's shots.
class WeaponPookehController : public Framework::Weapons::WeaponShellParticle {};

/// Dresses the gun in gold during golden fire and in ice under the cooler. A UVShift on its object runs for the gold.
class PowerMaterial : public Component {
public:
    Ref<GunnerWeapon> Weapon;
    Ref<Engine::Renderer> Renderer;
    std::shared_ptr<Material> Mat;
    std::shared_ptr<Material> PowerMat;
    std::shared_ptr<Material> FreezeMat;

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();

    bool m_IsPowered = false;
    bool m_IsFrozen = false;
};

/// Makes whatever shakes the camera spoil the player's aim too.
class PlayerWeaponShake : public Component {
public:
    /// Its duration, priority and reach are taken from each camera shake.
    Framework::Weapons::WeaponSpreadShakeParams Weapon;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CameraShake_ShakeAll(Object* sender, const Framework::CameraShakeEventArgs& args);
};

}  // namespace Thalor::Game
