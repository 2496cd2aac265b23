#pragma once

#include "framework/cameras/OrbitCamera.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine
namespace Thalor::Framework {
class CameraShake;
}

namespace Thalor::Game {

class CloseKill;
class EnemyController;
class PlayerCamera;

/// Shows the last enemy of an attack fall: the main camera flies out to it, circles it in slow motion, and comes back
/// behind a fade. It shares its object with the PlayerCamera, and is enabled only during the shot.
class CloseKillCamera : public Framework::OrbitCamera {
public:
    float ZoomDuration = 1;  ///< Real seconds of the flight.
    float SlowDuration = 5;  ///< Real seconds of circling.
    std::shared_ptr<AudioClip> SlowDown;

    /// Whether a shot is playing.
    static bool IsMotionEnable() { return bool(s_Playing); }

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void Update() override;

private:
    void GameEvents_EnemyKilled(EnemyController& enemy);
    void BeginMotion(const CloseKill& victim);
    void EndMotion();
    void TakeOver(bool takeOver);
    void HoldFire();
    void BeginZoom();
    void UpdateZoom();
    void UpdatePosition();
    void UpdateFov();
    void UpdateOrbit();
    void SlowTime();

    /// A handle and not a flag, so that a battle which is left in mid-shot does not pass it on to the next.
    static inline Ref<CloseKillCamera> s_Playing;
    Ref<PlayerCamera> m_PlayerCamera;
    Ref<Framework::CameraShake> m_CameraShake;
    Ref<AudioSource> m_Audio;
    Framework::TimeWatch m_SlowTW;
    bool m_WPIgnoreTimeScale = false;
    float m_SpeedX = 0;
    float m_SpeedY = 0;
    Framework::Lerp3 m_ZoomPosition;
    Framework::Lerp m_Fov;
    Framework::LerpRotation m_ZoomRotation;
    Ref<Transform> m_SavedTarget;
};

}  // namespace Thalor::Game
