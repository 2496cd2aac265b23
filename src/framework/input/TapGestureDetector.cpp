/*
 * Counts taps by waiting in turn for all fingers to be released and pressed again. Detection
 * drives this with one wanted phase at a time, and CompleteTap either raises the event or opens
 * the window for the next tap. The simple variant relies on the tap count that the touch carries
 * and fires on the press.
 */
#include "framework/input/TapGestureDetector.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

void TapGestureDetector::Reset()
{
    m_TapIntervalTW.End();
    // BeginDetection leaves the count alone, so this is what keeps the taps of an abandoned series
    // out of the next one.
    m_NumberOfDetectedTap = 0;
    LockerGestureDetector::Reset();
}

void TapGestureDetector::BeginDetection()
{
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
        // The limit is on one frame's movement, so a slow drift does not fail the tap.
        if (touch.Phase == TouchPhase::Moved && glm::length(touch.DeltaPosition) >= m_MaxDeltaMovement)
            return Failed;
        if (phase != m_DesiredPhase)
            phase = touch.Phase;
    }

    if (std::ranges::count(m_Phases, m_DesiredPhase) < std::ssize(m_Phases))
        return None;
    if (m_DesiredPhase == TouchPhase::Ended)
        return CompleteTap();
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
    // The stored phases all hold Ended here, so they start to follow their fingers again. A double
    // tap goes Ended, count 1, Began, Ended, count 2.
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
    return TrackingToucheCount() > 0 ? Failed : None;
}

void TapGestureDetectorSimple::OnDetect()
{
    Tap.Raise(*this, {Fingers(), m_TapCount});
}

}  // namespace Thalor::Framework::TouchInput
