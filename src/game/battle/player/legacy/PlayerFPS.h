#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/input/TouchGestureDetector.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

/// Fires for as long as a finger is on the screen. The battle has a fire button instead.
class PlayerFPS : public Framework::DynamicBehaviour {
public:
    Ref<Framework::Weapons::Weapon> WP;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Touch_TouchStart();
    void Touch_TouchEnd();

    Framework::TouchInput::TouchGestureDetector m_Touch;
};

}  // namespace Thalor::Game
