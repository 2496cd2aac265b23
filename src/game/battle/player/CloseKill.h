#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Marks an enemy whose fall the CloseKillCamera may show, and frames that shot.
class CloseKill : public Component {
public:
    Ref<Transform> Target;  ///< What the camera circles.
    float Distance = 5;
    Vector3 Offset{0, 1, 0};  ///< In the camera's own axes.

    /// Fills an empty Target with the first bone that has "spine" in its name.
    void FindTarget();
};

}  // namespace Thalor::Game
