#pragma once

#include "framework/cameras/OrbitCamera.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace Thalor::Engine

namespace Thalor::Framework {
class CameraShake;
class Fading;
}  // namespace Thalor::Framework

namespace Thalor::Framework::Gameplay {

/// Says how the KillZoomCamera frames this object's death.
class KillZoomCameraTarget : public Component {
public:
    Ref<Transform> Target;
    float Distance = 5;
    Vector3 Offset{0, 1, 0};  ///< In the camera's own axes.
};

/// Takes the camera on its object over to show a kill: it flies there, drifts round it in slow motion, and hands the
/// view back. It is enabled only meanwhile, and touches do nothing for as long.
class KillZoomCamera : public OrbitCamera {
public:
    float ZoomDuration = 1;  ///< Real seconds of the flight.
    float SlowDuration = 5;  ///< Real seconds of drifting after it.
    float ZoomFov = 45;
    Ref<Component> MainCamera;      ///< What drives the camera at other times.
    Ref<Framework::Fading> Fading;  ///< Covers the cut back; optional.
    std::shared_ptr<AudioClip> SlowDown;

    static bool IsMotionEnable() { return bool(s_Running); }

    /// Does nothing without something to frame. During a motion it flies on from where it is.
    virtual void StartMotion(const Ref<KillZoomCameraTarget>& target);
    virtual void EndMotion();

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetNormalControl(bool isNormal);
    void BeginFlight(const KillZoomCameraTarget& target);
    void RequestSlowMotion();
    void Fly();
    void BeginOrbit();
    void UpdateFieldOfView();
    void UpdateOrbit();

    static inline Ref<KillZoomCamera> s_Running;

    Ref<CameraShake> m_CameraShake;
    Ref<Camera> m_Camera;
    Ref<AudioSource> m_Audio;
    Ref<Transform> m_SavedTarget;
    Lerp3 m_ZoomPosition;
    LerpRotation m_ZoomRotation;
    Lerp m_Fov;
    TimeWatch m_SlowTW;
    float m_SpeedX = 0;
    float m_SpeedY = 0;
    bool m_EndFaded = false;
};

}  // namespace Thalor::Framework::Gameplay
