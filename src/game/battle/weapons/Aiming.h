#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Game {

class Actor;

/// Steers the shots of the Weapon on its object to an enemy that is close to the line of fire. Distances are metres
/// along the ground.
class WeaponAimAsist : public Component {
public:
    float FarAngle = 1;    ///< Degrees off the line within which a far enemy is taken,
    float NearAngle = 10;  ///< and a near one.
    float MaxDistance = 300;
    float IgnoreDistance = 1000;
    float MinIgnoreDistance = 8;
    bool AlwaysAsist = false;  ///< Also while the weapon is not firing.
    AnimationCurve LerpCurve;  ///< From a share of MaxDistance to the way from NearAngle to FarAngle.

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<Actor> FindTarget() const;
    bool IsInRange(const Actor& enemy) const;

    Ref<Framework::Weapons::Weapon> m_Weapon;
    Ref<Actor> m_Target;
};

/// While the Weapon on its object fires, has it throw at whatever another weapon points at. A point that is near, and
/// one in the open, is replaced by one at this object's height, along its forward.
class CurveWeaponAsist : public Framework::DynamicBehaviour {
public:
    Ref<Framework::Weapons::Weapon> AimWP;
    bool DynamicCurveAngle = false;  ///< The throw is as steep as AimWP points, from 15 to 50 degrees.
    // Not read: the limits of a throw that follows the sight are fixed.
    float MinAngle = 15;
    float MaxAngle = 50;

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void PhysicsUpdate() override { UpdateTarget(); }

private:
    void Weapon_FireStarted();
    void UpdateTarget();
    Vector3 FindTarget(const Transform& sight) const;

    Ref<Framework::Weapons::Weapon> m_Weapon;
};

/// The higher Pivot points, the harder the Weapon on this object throws.
class WeaponAnglePower : public Component {
public:
    Ref<Transform> Pivot;
    float MinPitch = -0.5f;  ///< Limits on the y of the pivot's forward.
    float MaxPitch = 0.5f;
    float MinSpeed = 5;
    float MaxSpeed = 30;

protected:
    void Update() override;
};

/// The eye is above the barrel, so shots that ran along the barrel would land below the crosshair. This turns the
/// spawn points to the thing that the sight rests on.
class SightConvergence : public Component {
public:
    /// Looks along the gun. A main camera that looks the same way is used in its place.
    Ref<Transform> Sight;
    std::vector<Ref<Transform>> SpawnPoints;
    LayerMask Layers = 0;

protected:
    void PhysicsUpdate() override;
    /// Before the weapons fire.
    int StepOrder() const override { return -1; }

private:
    const Transform& Eye() const;
};

}  // namespace Thalor::Game
