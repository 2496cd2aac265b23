/*
 * Measures a pinch as the current distance between two fingers over the starting one. The start
 * event comes before any movement. A total of 0 stands for nothing measured yet, which turns a
 * release into Failed.
 */
#include "framework/input/ScaleGestureDetector.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

namespace {

/// Fingers that start closer than this many pixels give no scale.
constexpr float MinPinchDistance = 1;

}  // namespace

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
    // The order matters: a tiny starting distance stops here and never reaches the division, so
    // such a pinch ends as Failed.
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
    // Fingers that start 100 pixels apart and spread to 150 give 1.5.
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

}  // namespace Thalor::Framework::TouchInput
