#include "framework/input/DragGestureDetector.h"

#include "engine/core/Time.h"

namespace Thalor::Framework::TouchInput {

using enum GestureDetectionResult;

namespace {

constexpr float ZeroSquaredLength = 1e-10f;

}  // namespace

void TranslationGestureDetector::Reset()
{
    m_IsStarted = false;
    m_DeltaTranslation = m_TotalTranslation = {};
    LockerGestureDetector::Reset();
}

void TranslationGestureDetector::BeginDetection()
{
    m_IsStarted = false;
    m_DeltaTranslation = m_TotalTranslation = {};
    m_PreviousLocation = TouchLocation();
}

bool TranslationGestureDetector::MeasureMovement()
{
    const bool hasMoved = IsAnyTrackingTouchesMoved();
    m_DeltaTranslation = hasMoved ? TouchLocation() - m_PreviousLocation : Vector2();
    return hasMoved;
}

bool TranslationGestureDetector::AcceptMovement()
{
    m_PreviousLocation = TouchLocation();
    m_TotalTranslation += m_DeltaTranslation;
    return Math::SquaredLength(m_DeltaTranslation) > 0;
}

void TranslationGestureDetector::OnDrag()
{
    const auto elapsed = float(Time::Now() - std::exchange(m_LastDragTime, Time::Now()));
    const Vector2 velocity = elapsed > 0 ? m_DeltaTranslation / elapsed : Vector2();
    Drag.Raise(*this, {Fingers(), m_DeltaTranslation, m_TotalTranslation, velocity});
}

GestureDetectionResult DragGestureDetector::Detection()
{
    if (!m_IsStarted && LockTouches)
        UnlockTrackingTouches();

    bool isDragDue = false;
    if (MeasureMovement()) {
        StartIfFarEnough();
        isDragDue = m_IsStarted && AcceptMovement();
    }

    if (IsAnyTrackingTouchesEnded()) {
        if (!m_IsStarted)
            return Failed;
        OnDragEnd();
        return Detected;
    }
    if (isDragDue)
        OnDrag();
    return Math::SquaredLength(m_TotalTranslation) < ZeroSquaredLength ? None : Detecting;
}

void DragGestureDetector::StartIfFarEnough()
{
    if (m_IsStarted || glm::length(m_DeltaTranslation) < MinimumDrag)
        return;
    if (LockTouches)
        LockTrackingTouches();
    m_IsStarted = true;
    OnDragStart();
}

void DragGestureDetector::OnDragStart()
{
    m_DragStartTime = m_LastDragTime = Time::Now();
    const std::span positions = GetPositionOfTrackingTouches();
    m_DragStartPoints.assign(positions.begin(), positions.end());
    if (!DragStart.HasHandlers())
        return;
    for (Vector2& point : m_DragStartPoints)
        point -= m_DeltaTranslation;
    DragStart.Raise(*this, {FingerCount(), m_DragStartPoints});
}

void DragGestureDetector::OnDragEnd()
{
    m_DragEndTime = Time::Now();
    DragEnd.Raise(*this, Fingers());
}

}  // namespace Thalor::Framework::TouchInput
