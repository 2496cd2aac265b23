#include "framework/input/HoldGestureDetector.h"

#include "engine/core/Time.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

void HoldGestureDetector::Reset()
{
    m_IsEventFired = false;
    LockerGestureDetector::Reset();
}

void HoldGestureDetector::BeginDetection()
{
    m_IsEventFired = false;
    m_BeginLocation = TouchLocation();
    m_StartTime = Time::Now();
}

GestureDetectionResult HoldGestureDetector::Detection()
{
    if (IsAnyTrackingTouchesMoved() && glm::distance(TouchLocation(), m_BeginLocation) > AllowableMovement)
        return Failed;
    if (IsAnyTrackingTouchesEnded())
        return m_IsEventFired ? Detected : Failed;
    if (Time::Now() - m_StartTime <= Duration)
        return None;
    if (!std::exchange(m_IsEventFired, true))
        OnHold();
    return Detecting;
}

void HoldGestureDetector::OnHold()
{
    Hold.Raise(*this, {Fingers(), Duration});
}

}  // namespace Thalor::Framework::TouchInput
