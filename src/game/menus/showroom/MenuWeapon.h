#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// A weapon's showroom model: how the camera should frame it, and what it shows only once it stands still.
class MenuWeapon : public Component {
public:
    float CameraDistance = 5;
    Vector3 CameraOffset{};
    std::vector<Ref<SceneObject>> DelayObjects;

    void HideDelayedObjects();
    /// At the end of the frame.
    void ShowDelayedObjects() { StartTask(ShowAtEndOfFrame()); }

protected:
    void OnEnable() override { HideDelayedObjects(); }

private:
    Coroutine ShowAtEndOfFrame();
};

}  // namespace Thalor::Game
