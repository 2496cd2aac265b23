#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

/// Runs the local LineRenderer on its object forwards, as far as the weapon's target or the first thing in the way.
class WeaponLineOfSight : public Component {
public:
    Ref<Framework::Weapons::Weapon> Weapon;
    Ref<SceneObject> End;  ///< A child that marks that point.
    float Range = 100;
    float MinScale = 0.1f;  ///< The mark grows with distance, to MaxScale at Range.
    float MaxScale = 1;

protected:
    void PhysicsUpdate() override;

private:
    std::optional<float> DistanceToAimedPoint() const;
};

}  // namespace Thalor::Game
