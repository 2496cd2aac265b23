#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioClip;
class RectTransform;
}  // namespace Thalor::Engine
namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Game {

class ShakeRectTransform;

/// The first run's welcome: the player leaves a finger print on a pad, and start-up goes on. Its object has an
/// AudioSource, and its scene an InputManager and a SceneLoadManager.
class Intro : public Component {
public:
    Ref<ShakeRectTransform> Shake;
    Ref<RectTransform> Finger;  ///< Its parent fills the screen.
    Ref<RectTransform> FingerArea;
    Ref<Framework::Fading> Fading;
    std::shared_ptr<AudioClip> FingerSound;

protected:
    void Start() override;
    void Update() override;

private:
    void WatchPad();
    void LeavePrint(Vector2 screenPosition);

    Framework::TimeWatch m_DelayTW;
    Framework::TimeWatch m_LoadTW;
};

}  // namespace Thalor::Game
