#pragma once

#include "framework/cameras/CameraLimit.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Framework {

/// A camera on a sphere round its target. X is the horizontal angle and Y the elevation, in degrees; both glide to
/// where they were last turned, also while the game is paused.
class OrbitCamera : public DynamicBehaviour {
public:
    Ref<Transform> Target;
    float Damping = 3;    ///< Share of the remaining turn per second.
    float XSpeed = 0.4f;  ///< Degrees per unit of input.
    float YSpeed = 0.4f;
    float Distance = 5;
    Vector2 MinLimit{std::numeric_limits<float>::lowest(), 0};
    Vector2 MaxLimit{std::numeric_limits<float>::max(), 90};
    Vector3 Offset{};  ///< In the camera's own axes.
    float StartAngleX = 0;
    float StartAngleY = 0;

    /// The angles that the camera is heading for.
    float AngleX() const { return m_AngleX.Target; }
    float AngleY() const { return m_AngleY.Target; }

    /// Heads for these angles, within the limits; `fast` jumps there.
    void Reset(float rotationX, float rotationY, bool fast);
    void RotateX(float delta);
    void RotateY(float delta);
    void Rotate(float deltaX, float deltaY);

    /// The pose for the present angles, before any CameraLimit. Needs a Target.
    void Calculate(Vector3& position, Quaternion& rotation) const;
    /// The same round any point.
    void Calculate(Vector3 center, Vector3& position, Quaternion& rotation) const;

protected:
    void GetReferences() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<CameraLimit> m_Limit;
    LerpSmoothing m_AngleX;
    LerpSmoothing m_AngleY;
    Vector3 m_PreviousPosition{};
};

}  // namespace Thalor::Framework
