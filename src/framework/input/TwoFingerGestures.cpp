#include "framework/input/RotationGestureDetector.h"
#include "framework/input/ScaleGestureDetector.h"

namespace Thalor::Framework::IO {

using enum GestureDetectionResult;

namespace {

/// Fingers that start closer than this many pixels give no scale.
constexpr float MinPinchDistance = 1;

}  // namespace

// Rotation

void RotationGestureDetector::Reset()
{
    m_IsRotationStarted = false;
    m_DeltaRotation = m_TotalRotation = 0;
    LockerGestureDetector::Reset();
}

void RotationGestureDetector::BeginDetection()
{
    m_IsRotationStarted = false;
    m_DeltaRotation = m_TotalRotation = 0;
    m_PreviousRotation = CurrentAngle();
}

GestureDetectionResult RotationGestureDetector::Detection()
{
    if (!m_IsRotationStarted && LockTouches)
        UnlockTrackingTouches();

    m_DeltaRotation = 0;
    if (IsAnyTrackingTouchesMoved())
        FollowMovement();

    if (IsAnyTrackingTouchesEnded())
        return m_TotalRotation == 0 ? Failed : Detected;
    if (m_DeltaRotation != 0)
        OnRotate();
    return m_TotalRotation == 0 ? None : Detecting;
}

void RotationGestureDetector::FollowMovement()
{
    const float angle = CurrentAngle();
    m_DeltaRotation = Math::DeltaAngle(angle, m_PreviousRotation);
    if (!m_IsRotationStarted && std::abs(m_DeltaRotation) >= MinimumRotation) {
        if (LockTouches)
            LockTrackingTouches();
        m_IsRotationStarted = true;
        OnRotateStart();
    }
    if (m_IsRotationStarted) {
        m_PreviousRotation = angle;
        m_TotalRotation += m_DeltaRotation;
    }
}

float RotationGestureDetector::CurrentAngle() const
{
    const Vector2 first = GetTrackingToucheByIndex(0).Position;
    const Vector2 arm = Origin ? first - *Origin : GetTrackingToucheByIndex(1).Position - first;
    return std::atan2(arm.y, arm.x) * Math::RadToDeg;
}

void RotationGestureDetector::OnRotate()
{
    Rotate.Raise(*this, {Fingers(), m_DeltaRotation, m_TotalRotation});
}

void RotationGestureDetector::OnRotateStart()
{
    RotateStart.Raise(*this, Fingers());
}

// Scale

void ScaleGestureDetector::Reset()
{
    m_TotalScale = 0;
    LockerGestureDetector::Reset();
}

void ScaleGestureDetector::BeginDetection()
{
    m_IntialDistance = m_PreviousDistance = DistanceBetweenTrackedTouches(0, 1);
    OnScaleStart();
}

GestureDetectionResult ScaleGestureDetector::Detection()
{
    const bool isScaleDue = m_IntialDistance >= MinPinchDistance && IsAnyTrackingTouchesMoved() && FollowMovement();
    if (IsAnyTrackingTouchesEnded())
        return m_TotalScale == 0 ? Failed : Detected;
    if (isScaleDue)
        OnScale();
    return m_TotalScale == 0 ? None : Detecting;
}

bool ScaleGestureDetector::FollowMovement()
{
    const float distance = DistanceBetweenTrackedTouches(0, 1);
    if (std::exchange(m_PreviousDistance, distance) == distance)
        return false;
    m_TotalScale = distance / m_IntialDistance;
    return true;
}

void ScaleGestureDetector::OnScale()
{
    Scale.Raise(*this, {Fingers(), m_TotalScale});
}

void ScaleGestureDetector::OnScaleStart()
{
    ScaleStart.Raise(*this, Fingers());
}

}  // namespace Thalor::Framework::IO
