#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

enum class Space : int32_t { World = 0, Self = 1 };

/// Turns its object steadily, also while the game is paused.
class Rotator : public Component {
public:
    Modules::Space Space = Modules::Space::World;  ///< Whose axes it turns about.
    Vector3 EulerAngles{};                         ///< Degrees per second, at a speed of 1.
    float Speed = 0;
    bool RealTime = false;

protected:
    void Update() override;
};

}  // namespace Thalor::Framework::Modules
