#pragma once

#include "framework/cameras/IsoCamera.h"

namespace Thalor::Game {

/// The camera of the third-person controls: it swings round with the gun, and draws back as it looks up.
/// The battle uses PlayerCamera instead.
class PlayerCameraOld : public Framework::IsoCamera {
public:
    Ref<Transform> AroundTarget;  ///< Its local yaw swings the camera.
    Ref<Transform> LookTarget;    ///< Its local pitch tilts the camera.
    float AroundFactor = 1;
    float LookFactor = 1;
    float MinPitch = -0.5f;  ///< The range of the view direction's height over which zoom and offset change.
    float MaxPitch = 0.5f;
    float MinZoom = 1.2f;
    float MaxZoom = 2.2f;
    float MinOffsetY = 1.2f;
    float MaxOffsetY = 2.2f;
    bool EnablePlayer = true;
    bool AimMode = false;

    static Ref<PlayerCameraOld> Instance() { return s_Instance; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void LookAlongTarget();
    void FollowGun();
    void DrawBack(float share);

    static inline Ref<PlayerCameraOld> s_Instance;
};

}  // namespace Thalor::Game
