#include "framework/input/GestureDetector.h"

#include "engine/input/TouchBridge.h"

namespace Thalor::Framework::TouchInput {

GestureDetector::~GestureDetector()
{
    UnlockTrackingTouches();
}

void GestureDetector::SetEnabled(bool enabled)
{
    if (std::exchange(m_IsEnabled, enabled) == enabled)
        return;
    if (enabled)
        TouchBridge::Get().RestartAim();
    else
        Reset();
}

void GestureDetector::Reset()
{
    UnlockTrackingTouches();
    m_TrackingTouches.clear();
}

bool GestureDetector::IsTrackingTouchesValid() const
{
    return std::ranges::all_of(m_TrackingTouches, [this](const auto& touch) { return IsValid(touch); });
}

void GestureDetector::RemoveInvalidTouches()
{
    std::erase_if(m_TrackingTouches, [this](const auto& touch) { return !IsValid(touch); });
}

void GestureDetector::LockTrackingTouches()
{
    for (const auto& touch : m_TrackingTouches)
        touch->Lock(*this);
}

void GestureDetector::UnlockTrackingTouches()
{
    for (const auto& touch : m_TrackingTouches)
        if (touch)
            touch->Release(*this);
}

void GestureDetector::UseTouches()
{
    for (const auto& touch : m_TrackingTouches)
        touch->Use();
}

bool GestureDetector::IsAnyInPhase(TouchPhase phase) const
{
    return std::ranges::any_of(m_TrackingTouches, [&](const auto& touch) { return touch->Phase == phase; });
}

Vector2 GestureDetector::TouchLocation() const
{
    Vector2 sum;
    for (const auto& touch : m_TrackingTouches)
        sum += touch->Position;
    return sum / float(std::max(TrackingToucheCount(), 1));
}

float GestureDetector::DistanceBetweenTrackedTouches(int first, int second) const
{
    return glm::distance(GetTrackingToucheByIndex(first).Position, GetTrackingToucheByIndex(second).Position);
}

std::span<const Vector2> GestureDetector::GetPositionOfTrackingTouches()
{
    m_Positions.clear();
    for (const auto& touch : m_TrackingTouches)
        m_Positions.push_back(touch->Position);
    return m_Positions;
}

GestureDetectionResult LockerGestureDetector::Update(ITouchStateProvider& provider)
{
    using enum GestureDetectionResult;
    // Fingers taken away before the gesture got under way (by a button they pressed, say) have cost nothing yet, so
    // start over in this turn. Failing now would leave the fresh start to the next frame, and a finger that begins in
    // this one would never be collected.
    if (LastReslut() != Detecting && TrackingToucheCount() > 0 && !IsTrackingTouchesValid())
        Reset();
    if (TrackingToucheCount() < FingerCount()) {
        if (!Collect(provider)) {
            UnlockTrackingTouches();
            return None;
        }
        BeginDetection();
    }

    GestureDetectionResult result = None;
    if (!IsTrackingTouchesValid())
        result = Failed;
    else if (TrackingToucheCount() == FingerCount())
        result = Detection();
    if (!LockTouches)
        UnlockTrackingTouches();
    return result;
}

bool LockerGestureDetector::Collect(ITouchStateProvider& provider)
{
    RemoveInvalidTouches();
    LockTrackingTouches();
    for (TouchState& touch : provider.GetFreeTouches(TouchPhase::Began, BoundaryFrame, Excludes)) {
        TrackTouch(touch);
        touch.Lock(*this);
        if (TrackingToucheCount() == FingerCount())
            return true;
    }
    return false;
}

}  // namespace Thalor::Framework::TouchInput
