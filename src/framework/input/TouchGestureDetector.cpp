#include "framework/input/TouchGestureDetector.h"

#include "engine/core/Time.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

GestureDetectionResult TouchGestureDetector::Detection()
{
    if (!std::exchange(m_IsStarted, true)) {
        OnTouchStart();
        // A handler may have reset the detector.
        if (!m_IsStarted)
            return None;
    }

    if (MeasureMovement() && AcceptMovement())
        OnDrag();
    if (!IsAnyTrackingTouchesEnded())
        return Detecting;
    OnTouchEnd();
    return Failed;
}

void TouchGestureDetector::OnTouchStart()
{
    m_TouchStartTime = m_LastDragTime = Time::Now();
    const std::span positions = GetPositionOfTrackingTouches();
    m_TouchStartPoints.assign(positions.begin(), positions.end());
    TouchStart.Raise(*this, {FingerCount(), m_TouchStartPoints});
}

void TouchGestureDetector::OnTouchEnd()
{
    m_TouchEndTime = m_LastDragTime = Time::Now();
    TouchEnd.Raise(*this, Fingers());
}

}  // namespace Thalor::Framework::TouchInput
