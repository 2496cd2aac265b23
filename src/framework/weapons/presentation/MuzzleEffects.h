#pragma once

#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Weapons {

class Weapon;

/// Something at the muzzle whose object is inactive until an event of the weapon shows it. Give it an object of its
/// own.
class MuzzleEffect : public DynamicBehaviour {
public:
    Ref<Weapons::Weapon> Weapon;
    std::vector<Ref<Template>> Particle;  ///< Spawned whenever it is shown; one for each projectile.

protected:
    MuzzleEffect() = default;

    void OnCreate() override;

    void Show() { GetObject().SetActive(true); }
    void Hide();
    void SpawnParticle() const;

    TimeWatch m_LifeTimeTW;
};

/// Shown by each shot. A shot while it is showing does not start it again.
class MuzzleFlash : public MuzzleEffect {
public:
    float LifeTime = 0.2f;
    float MinScale = 0.9f;
    float MaxScale = 1.1f;
    bool Continues = false;  ///< It stays as it is for as long as the weapon fires.
    bool IgnoreTimeScale = false;

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void OnEnable() override;
    void Update() override;
};

/// Shown when the weapon starts firing.
class MuzzleStart : public MuzzleEffect {
public:
    float LifeTime = 1;

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Thalor::Framework::Weapons
