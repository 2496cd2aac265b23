#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

class PlayerCamera;

/// One of the player's two views: down the sight, or not.
class CameraMode : public Component {
public:
    bool AimMode = false;

    /// Switches the player's camera to this view.
    void Apply();
    /// The camera finds its own target, so there is nothing to hand it.
    void ApplyTarget() {}

protected:
    void Start() override;

private:
    Ref<PlayerCamera> m_PlayerCamera;
};

}  // namespace Thalor::Game
