/*
 * Recognises a flick by elimination. BeginDetection makes every wanted direction possible; each
 * frame then strikes out those the fingers move against, and TrySwipe checks the rest for length
 * and straightness. It fails when time runs out, when a finger's state has been reset, or when a
 * finger lifts with no swipe made.
 */
#include "framework/input/SwipeGestureDetector.h"

#include "engine/core/Time.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

void SwipeGestureDetector::SetSwipesToDetect(SwipeDirection directions)
{
    if (directions == SwipeDirection::None)
        throw std::invalid_argument("Invalid SwipeDirection to detect");
    m_SwipesToDetect = directions;
}

void SwipeGestureDetector::BeginDetection()
{
    m_SwipeDetectionState = m_SwipesToDetect;
    m_StartPoint = TouchLocation();
    m_StartTime = Time::Now();
}

GestureDetectionResult SwipeGestureDetector::Detection()
{
    if (Time::Now() - m_StartTime > m_TimeToSwipe)
        return Failed;
    for (int i = 0; i < FingerCount(); ++i) {
        const TouchState& touch = GetTrackingToucheByIndex(i);
        // A finger that has left reads as lying in the corner of the screen.
        if (touch.IsReset())
            return Failed;
        RuleOutAgainst(touch.DeltaPosition);
    }

    const Vector2 way = glm::abs(TouchLocation() - m_StartPoint);
    if (TrySwipe(SwipeDirection::Left, way.x, way.y) || TrySwipe(SwipeDirection::Right, way.x, way.y) ||
        TrySwipe(SwipeDirection::Up, way.y, way.x) || TrySwipe(SwipeDirection::Down, way.y, way.x))
        return Detected;
    // Tested last, so a swipe that gets long enough in the frame of the release still counts.
    return IsAnyTrackingTouchesEnded() ? Failed : None;
}

void SwipeGestureDetector::RuleOut(SwipeDirection direction)
{
    // Clears the given bits: Left taken from AnyDirection, 23, leaves 22.
    m_SwipeDetectionState = SwipeDirection(int32_t(m_SwipeDetectionState) & ~int32_t(direction));
}

void SwipeGestureDetector::RuleOutAgainst(Vector2 movement)
{
    if (movement.x != 0)
        RuleOut(movement.x > 0 ? SwipeDirection::Left : SwipeDirection::Right);
    if (movement.y != 0)
        RuleOut(movement.y > 0 ? SwipeDirection::Down : SwipeDirection::Up);
}

bool SwipeGestureDetector::TrySwipe(SwipeDirection direction, float distance, float variance)
{
    const bool isPossible = (m_SwipeDetectionState | direction) == m_SwipeDetectionState;
    if (!isPossible || distance <= m_MinimumDistance)
        return false;
    // Straying matters only once the distance is covered, but then it is final: 45 pixels right
    // and 50 up lose Right at the default variance of 35, even if the fingers come back.
    if (variance > m_AllowedVariance) {
        RuleOut(direction);
        return false;
    }

    m_DetectedSwipeDirection = direction;
    const auto elapsed = float(Time::Now() - m_StartTime);
    // 80 pixels in 0.4 seconds give 200.
    OnSwipe(direction, elapsed > 0 ? distance / elapsed : 0);
    return true;
}

void SwipeGestureDetector::OnSwipe(SwipeDirection direction, float velocity)
{
    Swipe.Raise(*this, {Fingers(), direction, velocity});
}

}  // namespace Thalor::Framework::TouchInput
