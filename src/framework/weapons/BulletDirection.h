#pragma once

#include "framework/weapons/Bullet.h"

namespace Thalor::Framework::Weapons {

/// Keeps its object pointing the way it moves.
class BulletDirection : public Component {
public:
    Ref<Weapons::Bullet> Bullet;  ///< Decides which clock it runs on; without one it does nothing.
    float UpdateInterval = 0.1f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Vector3 m_PreviousPosition{};
    TimeWatch m_IntervalTW;
};

}  // namespace Thalor::Framework::Weapons
