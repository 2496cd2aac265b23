/*
 * Places the camera round Target from two smoothed angles. The Rotate calls move only the clamped
 * goals, while a fast Reset moves the present angles too. LateUpdate glides the angles, derives
 * the pose from them, lets an optional CameraLimit correct the position, and keeps the result for
 * the next frame's correction.
 */
#include "framework/cameras/OrbitCamera.h"

namespace Thalor::Framework {

void OrbitCamera::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Limit = GetObject().Get<CameraLimit>();
}

void OrbitCamera::Start()
{
    Reset(StartAngleX, StartAngleY, true);
    // Has to come before the LateUpdate call below, which hands this position to the limit as the
    // previous one.
    m_PreviousPosition = GetTransform().Position();
    OrbitCamera::LateUpdate();
}

void OrbitCamera::Reset(float rotationX, float rotationY, bool fast)
{
    m_AngleX.Target = Math::Clamp(rotationX, MinLimit.x, MaxLimit.x);
    m_AngleY.Target = Math::Clamp(rotationY, MinLimit.y, MaxLimit.y);
    if (fast) {
        m_AngleX.Reset(m_AngleX.Target);
        m_AngleY.Reset(m_AngleY.Target);
    }
}

void OrbitCamera::RotateX(float delta)
{
    m_AngleX.Target = Math::Clamp(m_AngleX.Target + XSpeed * delta, MinLimit.x, MaxLimit.x);
}

void OrbitCamera::RotateY(float delta)
{
    m_AngleY.Target = Math::Clamp(m_AngleY.Target + YSpeed * delta, MinLimit.y, MaxLimit.y);
}

void OrbitCamera::Rotate(float deltaX, float deltaY)
{
    RotateX(deltaX);
    RotateY(deltaY);
}

void OrbitCamera::Calculate(Vector3& position, Quaternion& rotation) const
{
    Calculate(Target->Position(), position, rotation);
}

void OrbitCamera::Calculate(Vector3 center, Vector3& position, Quaternion& rotation) const
{
    rotation = Math::Euler(m_AngleY.Current, m_AngleX.Current, 0);
    // With both angles 0, no Offset and a Distance of 5, the camera sits 5 units behind the
    // center.
    position = center + rotation * (Offset - Axis::Forward * Distance);
}

void OrbitCamera::LateUpdate()
{
    if (!Target)
        return;

    m_AngleX.Update(Damping);
    m_AngleY.Update(Damping);

    Vector3 position;
    Quaternion rotation;
    Calculate(position, rotation);
    if (m_Limit)
        m_Limit->ApplyLimit(position, m_PreviousPosition);
    GetTransform().SetPose(position, rotation);
    m_PreviousPosition = position;
}

}  // namespace Thalor::Framework
