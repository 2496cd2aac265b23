#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class NavMeshAgent;
}
namespace Thalor::Framework {
struct CameraShakeParams;
}
namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Game {

/// The opening of a battle: it sets up the selected weapon, runs the camera up to it, and then hands the player the
/// controls and starts the wave loop.
class GameStarter : public Component {
public:
    Ref<NavMeshAgent> Walker;    ///< Carries the camera.
    Ref<Transform> CameraPos;    ///< On the walker.
    Ref<Transform> Destination;  ///< Must be on the navigation mesh.
    Ref<Transform> ArmsPos;      ///< Where the running arms hang.
    /// Takes the triggers "Start", "Slow" and "End". Its object has an AudioControllerSoundVolume.
    Ref<Framework::Audio::AudioController> Audio;
    std::shared_ptr<Framework::CameraShakeParams> Shake;  ///< Of the run.

protected:
    void Start() override;

private:
    Coroutine PlayIntro();
    Coroutine RunToPost();
    Coroutine WaitUntilWithin(float distance);
    Coroutine BeginBattle();
    void PlaceWeapon();
    void MountCamera();
    void Arrive();
    void Cue(std::string_view trigger);

    Ref<SceneObject> m_CameraParent;  ///< From before the run.
};

}  // namespace Thalor::Game
