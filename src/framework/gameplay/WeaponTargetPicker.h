#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Framework::Gameplay {

class Actor;

/// Aim assist for the Weapon on its object: aims it at a living enemy inside a cone round the muzzle that narrows with
/// distance. It takes the first such enemy of the ActorManager, and stays on it for as long as it qualifies.
class WeaponTargetPicker : public Component {
public:
    float MinAngle = 1;     ///< Degrees off the muzzle's direction, at MaxDistance.
    float MaxAngle = 10;    ///< The same at MinDistance.
    float MinDistance = 0;  ///< Metres over the ground.
    float MaxDistance = 300;
    bool AlwaysAsist = false;  ///< Also while the weapon is not firing.
    AnimationCurve Lerp;       ///< How far the cone has narrowed, 0 to 1, over the band of distances as 0 to 1.

protected:
    void Start() override;
    void Update() override;

private:
    void PickTarget();
    bool IsInRange(Vector3 point) const;

    Ref<Weapons::Weapon> m_Weapon;
    Ref<Actor> m_Target;
    Vector3 m_Forward{};
    Vector3 m_SpawnPosition{};
};

}  // namespace Thalor::Framework::Gameplay
