#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Offers the JoyButton on its object, with its picture, only while the camera does not turn with the weapon.
class StaticCameraJoyButton : public Component {
public:
    void Apply();

protected:
    void OnCreate() override { Apply(); }
};

}  // namespace Thalor::Game
