#pragma once

#include "framework/cameras/CameraLimit.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Engine {
class Camera;
}

namespace Thalor::Framework {

/// A third-person camera. Horizontal input turns the target, whose heading the camera follows; vertical input pitches
/// the camera. Angles are in degrees, and a positive pitch looks down.
class TPSCamera : public DynamicBehaviour {
public:
    struct TPSMode {
        std::string Name = "Default";
        bool Smooth = true;
        float RotationSmoothing = 4;  ///< Share of the remaining turn per second.
        float MinPitch = -80;
        float MaxPitch = 80;
        Ref<Transform> Target;          ///< Without one, the mode leaves the camera alone.
        Vector3 TargetOffset{0, 1, 0};  ///< The point aimed at, in the target's own axes.
        float Offset = 1.5f;            ///< How far behind that point the camera is.
        float RotationSpeedX = 3;       ///< Degrees per unit of input.
        float RotationSpeedY = 3;
        float FieldOfView = 60;
        float ChangeTime = 0.5f;  ///< Seconds of blending when the mode is selected.
    };

    /// The first one is selected at creation.
    std::vector<std::shared_ptr<TPSMode>> Modes{std::make_shared<TPSMode>()};
    bool InvertX = false;
    bool InvertY = false;

    const std::shared_ptr<TPSMode>& SelectedMode() const { return m_Mode; }
    void SetSelectedMode(const std::shared_ptr<TPSMode>& mode);
    /// Blends to the mode over seconds of game time. Null is ignored.
    void ChangeMode(const std::shared_ptr<TPSMode>& mode, float duration);

    // Setting an angle does nothing without a mode, or while that angle is being reset.
    float Pitch() const { return m_Pitch.Value(); }
    void SetPitch(float pitch);
    float Yaw() const { return m_Yaw.Value(); }
    void SetYaw(float yaw);

    /// Eases to the angle over seconds of game time.
    void ResetPitch(float duration, float pitch = 0) { m_Pitch.BeginReset(duration, pitch); }
    void ResetYaw(float duration, float yaw = 0) { m_Yaw.BeginReset(duration, yaw); }

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Update() override;
    void LateUpdate() override;

    virtual void OnSelectedModeChanged() {}
    /// Turns a direction in the target's axes into the world's.
    virtual Vector3 ConvertToTargetSpace(Vector3 direction) const;
    virtual float GetDeltaX();
    virtual float GetDeltaY();
    /// About the target's own up axis.
    virtual void RotateTarget(float deltaRotation);
    /// The target's heading, in -180..180.
    virtual float GetTargetRotation() const;

private:
    /// An angle that glides to its goal, unless a timed reset has taken it over.
    struct SteeredAngle {
        LerpSmoothingAngle Smoother;
        Lerp Reset;

        float Value() const { return Reset.IsEnabled() ? Reset.Value() : Smoother.Current; }
        void Steer(float goal, const TPSMode& mode);
        void BeginReset(float duration, float angle);
        void Update(const TPSMode* mode);
    };

    Transform* ModeTarget() const { return m_Mode ? m_Mode->Target.Get() : nullptr; }
    void RememberPose();
    void Place(Vector3 position, Quaternion rotation, float fieldOfView);

    std::shared_ptr<TPSMode> m_Mode;
    TimeWatch m_ChangeTW;
    Ref<Camera> m_Camera;
    CameraLimits m_Limits;
    SteeredAngle m_Pitch;
    SteeredAngle m_Yaw;
    std::optional<Vector3> m_PreviousPosition;

    // Where the last change of mode began
    Vector3 m_PreChangePosition{};
    Quaternion m_PreChangeRotation{};
    float m_PreChangeFieldOfView = 0;
};

}  // namespace Thalor::Framework
