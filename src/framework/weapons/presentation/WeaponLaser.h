#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class LineRenderer;
}

namespace Thalor::Framework::Weapons {

class Weapon;

/// A laser sight. The Weapon and the LineRenderer are on its own object; the line runs along that object's forward.
class WeaponLaser : public Component {
public:
    Ref<SceneObject> LaserPoint;  ///< The dot: a child of this object.
    float MinPointScale = 0.1f;   ///< The dot grows with distance, to MaxPointScale at Range.
    float MaxPointScale = 1;
    float Range = 100;
    LayerMask Layers = 0;

protected:
    void OnCreate() override;
    void PhysicsUpdate() override;

private:
    std::optional<float> DistanceToEnd() const;
    void PlaceDot(float distance) const;

    Ref<LineRenderer> m_Line;
    Ref<Weapon> m_Weapon;
};

}  // namespace Thalor::Framework::Weapons
