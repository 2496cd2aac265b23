/*
 * Reports how far one finger turns about Origin, or two about each other. Each frame compares the
 * current angle with the last accepted one. The total grows only once the minimum is reached, and
 * whether it is 0 decides between Failed and Detected on release.
 */
#include "framework/input/RotationGestureDetector.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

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
    // The fingers stay unlocked until the rotation starts, when FollowMovement locks them.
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
    // The angle runs counter-clockwise, so measuring from current to previous makes clockwise
    // positive: going from 30 to 10 degrees gives 20.
    m_DeltaRotation = Math::DeltaAngle(angle, m_PreviousRotation);
    if (!m_IsRotationStarted && std::abs(m_DeltaRotation) >= MinimumRotation) {
        if (LockTouches)
            LockTrackingTouches();
        m_IsRotationStarted = true;
        OnRotateStart();
    }
    // Before the start the old angle stays the reference, so slow turning adds up: with a minimum
    // of 5, two frames of 3 degrees start it with 6.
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

}  // namespace Thalor::Framework::TouchInput
