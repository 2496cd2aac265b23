/*
 * Detects holds, taps and swipes, each of which raises its event once per gesture. BeginDetection
 * sets the starting state, and Detection judges every frame against it. None means still
 * undecided, Failed gives up and Detected reports success; only a hold passes through Detecting,
 * between its event and the lifting of the finger. The simple tap replaces Update instead and
 * decides within one call.
 */
#include "framework/input/HoldGestureDetector.h"
#include "framework/input/SwipeGestureDetector.h"
#include "framework/input/TapGestureDetector.h"

namespace Thalor::Framework::IO {

using enum GestureDetectionResult;

// Hold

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
    // The distance counts from the starting point, not from the last frame, and straying too far
    // fails even a hold whose event has been raised.
    if (IsAnyTrackingTouchesMoved() && glm::distance(TouchLocation(), m_BeginLocation) > AllowableMovement)
        return Failed;
    // Tested before the time, so a finger lifted in the very frame in which the duration runs out
    // still fails.
    if (IsAnyTrackingTouchesEnded())
        return m_IsEventFired ? Detected : Failed;
    if (Time::Now() - m_StartTime <= Duration)
        return None;
    // The exchange lets the event out once, however many frames the finger stays.
    if (!std::exchange(m_IsEventFired, true))
        OnHold();
    return Detecting;
}

void HoldGestureDetector::OnHold()
{
    Hold.Raise(*this, {Fingers(), Duration});
}

// Tap

void TapGestureDetector::Reset()
{
    m_TapIntervalTW.End();
    m_NumberOfDetectedTap = 0;
    LockerGestureDetector::Reset();
}

void TapGestureDetector::BeginDetection()
{
    // The first window runs from the press; CompleteTap opens a new one that covers the next press
    // and release together.
    m_TapIntervalTW.Begin(m_MaxTapInterval);
    m_Phases.assign(size_t(FingerCount()), TouchPhase::Began);
    m_DesiredPhase = TouchPhase::Ended;
}

GestureDetectionResult TapGestureDetector::Detection()
{
    if (m_TapIntervalTW.IsEnabledAndOver())
        return Failed;

    int index = 0;
    for (TouchPhase& phase : m_Phases) {
        const TouchState& touch = GetTrackingToucheByIndex(index++);
        if (touch.Phase == TouchPhase::Moved && glm::length(touch.DeltaPosition) >= m_MaxDeltaMovement)
            return Failed;
        // A finger that has reached the wanted phase keeps it, so fingers may lift in different
        // frames and still make one tap.
        if (phase != m_DesiredPhase)
            phase = touch.Phase;
    }

    if (std::ranges::count(m_Phases, m_DesiredPhase) < std::ssize(m_Phases))
        return None;
    if (m_DesiredPhase == TouchPhase::Ended)
        return CompleteTap();
    // All fingers are down again, so their release is the next thing to wait for.
    m_DesiredPhase = TouchPhase::Ended;
    return None;
}

GestureDetectionResult TapGestureDetector::CompleteTap()
{
    if (++m_NumberOfDetectedTap >= m_TapCount) {
        OnTap();
        return Detected;
    }
    m_TapIntervalTW.Begin(m_MaxTapInterval);
    m_DesiredPhase = TouchPhase::Began;
    return None;
}

void TapGestureDetector::OnTap()
{
    Tap.Raise(*this, {Fingers(), m_TapCount});
}

GestureDetectionResult TapGestureDetectorSimple::Update(ITouchStateProvider& provider)
{
    for (TouchState& touch : provider.GetFreeTouches(TouchPhase::Began, BoundaryFrame, Excludes)) {
        if (touch.TapCount != m_TapCount)
            continue;
        TrackTouch(touch);
        if (TrackingToucheCount() == FingerCount()) {
            OnDetect();
            return Detected;
        }
    }
    // All fingers must land in one frame: one matching finger out of two is a failure, while none
    // leaves the detector waiting.
    return TrackingToucheCount() > 0 ? Failed : None;
}

void TapGestureDetectorSimple::OnDetect()
{
    Tap.Raise(*this, {Fingers(), m_TapCount});
}

// Swipe

void SwipeGestureDetector::SetSwipesToDetect(SwipeDirection directions)
{
    if (directions == SwipeDirection::None)
        throw std::invalid_argument("Invalid SwipeDirection to detect");
    m_SwipesToDetect = directions;
}

void SwipeGestureDetector::BeginDetection()
{
    // A working copy, so that ruling directions out leaves the setting intact.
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

    // The way carries no sign; the directions left in the state tell left from right. With the
    // defaults, moving steadily 50 pixels right and 10 up has ruled out Left and Down, so Right is
    // raised: 50 > 40 and 10 <= 35.
    const Vector2 way = glm::abs(TouchLocation() - m_StartPoint);
    if (TrySwipe(SwipeDirection::Left, way.x, way.y) || TrySwipe(SwipeDirection::Right, way.x, way.y) ||
        TrySwipe(SwipeDirection::Up, way.y, way.x) || TrySwipe(SwipeDirection::Down, way.y, way.x))
        return Detected;
    return IsAnyTrackingTouchesEnded() ? Failed : None;
}

void SwipeGestureDetector::RuleOut(SwipeDirection direction)
{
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
    // With Left ruled out of AnyDirection the state is 22; adding Left makes 23, which differs, so
    // Left is no longer possible.
    const bool isPossible = (m_SwipeDetectionState | direction) == m_SwipeDetectionState;
    if (!isPossible || distance <= m_MinimumDistance)
        return false;
    if (variance > m_AllowedVariance) {
        RuleOut(direction);
        return false;
    }

    m_DetectedSwipeDirection = direction;
    const auto elapsed = float(Time::Now() - m_StartTime);
    OnSwipe(direction, elapsed > 0 ? distance / elapsed : 0);
    return true;
}

void SwipeGestureDetector::OnSwipe(SwipeDirection direction, float velocity)
{
    Swipe.Raise(*this, {Fingers(), direction, velocity});
}

}  // namespace Thalor::Framework::IO
