#pragma once

#include "framework/cameras/OrbitCamera.h"
#include "framework/core/math/Lerp.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/screen/ScreenSizeChange.h"
#include "framework/input/DragGestureDetector.h"

namespace Thalor::Game {

/// Circles the showroom's weapon as the player drags. Left alone, it turns slowly and sinks back to its first height.
class MenuCamera : public Framework::OrbitCamera {
public:
    float AutoRotateDelay = 3;      ///< Seconds of rest after a drag.
    float ResetDuration = 10;       ///< About how long the way back to StartAngleY takes.
    float AutoSpeed = 0.1f;         ///< Times XSpeed, in degrees per second.
    Engine::Rect Rect{0, 0, 1, 1};  ///< Where a drag may begin, in shares of the screen.

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsFreeToTurn();
    void Drag_Drag(Framework::TouchInput::GestureDetector& sender,
                   const Framework::TouchInput::DragGestureEventArgs& args);
    void Drift();

    Framework::TouchInput::DragGestureDetector m_Drag;
    Framework::TimeWatch m_AutoRotateTW;
    Framework::Smoothing m_AutoRotateSpeed;
    Framework::Smoothing m_AngleYSmoothing;
    Framework::ScreenSizeChange m_ScreenSizeChange;
};

/// Eases the distance and the offset of the MenuCamera on its object. It is enabled only while it does.
class MenuCameraMotion : public Component {
public:
    /// From wherever the camera is now, over so many seconds of game time.
    void Motion(float distance, Vector3 offset, float duration);

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<MenuCamera> m_Camera;
    Framework::Lerp m_Distance;
    Framework::Lerp3 m_Offset;
};

}  // namespace Thalor::Game
