#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/input/TouchGestureDetector.h"

namespace Thalor::Engine {
class Camera;
}
namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

class CameraMode;

/// The third-person controls: a finger swings the gun round its post by the handle, or drags it while aiming.
/// The battle uses Player instead.
class PlayerOld : public Framework::DynamicBehaviour {
public:
    Ref<Framework::Weapons::Weapon> WP;
    Ref<Transform> DummyWP;  ///< Beside the gun; the angles are worked out on it.
    Ref<Transform> Handle;
    Ref<Transform> Pivot;  ///< Its collider is the surface on which the finger is found.
    Vector2 TpsRotationFactor{1, 1};
    Vector2 FpsRotationFactor{1, 1};  ///< Degrees of pitch and yaw per pixel, while aiming.
    float HandleRadiusFactor = 0.3f;  ///< The share of the screen round the handle in which it can be taken.
    Vector2 MinRotation{-80, -80};    ///< Pitch and yaw.
    Vector2 MaxRotation{80, 80};
    AnimationCurve PitchMinLimit;  ///< How much of the upward limit is left, by the share of the yaw's range.
    Ref<CameraMode> DefaultMode;
    Ref<CameraMode> AimMode;

    static Ref<PlayerOld> Instance() { return s_Instance; }

    bool IsAim() const { return m_IsAim; }
    void SetIsAim(bool aim);

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowDrag();
    void FollowHandle();
    void FrameHandle();
    void TurnGun(float pitch, float yaw);

    static inline Ref<PlayerOld> s_Instance;
    std::optional<Vector2> m_HandlePosition;  ///< On the screen, while the handle is held.
    Framework::TouchInput::TouchGestureDetector m_TpsTouch;
    Framework::TouchInput::DragGestureDetector m_Drag;
    Vector2 m_DeltaDrag;
    Ref<Camera> m_Camera;
    Ref<Collider> m_PivotCollider;
    bool m_IsAim = false;
};

}  // namespace Thalor::Game
