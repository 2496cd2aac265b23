#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Switches the object of an EnemyDamageTrigger on for the moments that the attack animation's events name.
class EnemyWeapon : public Component {
public:
    float MaxDuration = 2;  ///< Seconds after which it goes off by itself.
    Ref<SceneObject> Weapon;

    void EnableWP();
    void DisableWP();

protected:
    void Start() override;
    void Update() override;
    void Expose(Exposed& members) override;

private:
    Framework::TimeWatch m_TW;
};

}  // namespace Thalor::Game
