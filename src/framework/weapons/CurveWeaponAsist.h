#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Weapons {

class Weapon;

/// While the Weapon on its object fires, keeps that weapon's throws aimed at whatever AimDirection points at.
class CurveWeaponAsist : public DynamicBehaviour {
public:
    LayerMask Layers = 0x00FF'FFFF;  ///< What the aim ray can hit.
    Ref<Transform> AimDirection;
    float MinAngle = 45;  ///< The throw angle follows the spawn point's pitch between these two.
    float MaxAngle = 45;
    float MaxDistance = 100;

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void PhysicsUpdate() override;

private:
    void Weapon_FireStarted();
    void Weapon_FireStoped();
    void UpdateTarget();
    Vector3 FindTarget() const;

    Ref<Weapon> m_Weapon;
};

}  // namespace Thalor::Framework::Weapons
