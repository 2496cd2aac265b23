#pragma once

#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

struct DragGestureEventArgs : GestureEventArgs {
    Vector2 DeltaTranslation;
    Vector2 TotalTranslation;
    Vector2 Velocity;  ///< Pixels per second since the last event; zero when no time has passed.
};

/// What the drag and the touch detectors share: following the centroid and reporting how it moves.
class TranslationGestureDetector : public LockerGestureDetector {
public:
    GestureEvent<DragGestureEventArgs> Drag;

    void Reset() override;

protected:
    void BeginDetection() override;
    virtual void OnDrag();

    /// Measures how far the centroid has moved from the last accepted place. False when no finger moved.
    bool MeasureMovement();
    /// Adds the measured movement to the total. False when it is zero.
    bool AcceptMovement();

    Vector2 m_DeltaTranslation;
    Vector2 m_TotalTranslation;
    double m_LastDragTime = 0;
    bool m_IsStarted = false;

private:
    Vector2 m_PreviousLocation;
};

/// Starts once the fingers have moved a little, and reports every movement until one lifts. With LockTouches it holds
/// its fingers only from the start of the drag.
class DragGestureDetector : public TranslationGestureDetector {
public:
    float MinimumDrag = 1;

    GestureEvent<> DragStart;
    GestureEvent<> DragEnd;

    /// Where the fingers came down; where they were as the drag started, if nobody listens to DragStart.
    const std::vector<Vector2>& DragStartPoints() const { return m_DragStartPoints; }
    double DragStartTime() const { return m_DragStartTime; }
    double DragEndTime() const { return m_DragEndTime; }

protected:
    GestureDetectionResult Detection() override;
    virtual void OnDragStart();
    virtual void OnDragEnd();

private:
    void StartIfFarEnough();

    std::vector<Vector2> m_DragStartPoints;
    double m_DragStartTime = 0;
    double m_DragEndTime = 0;
};

}  // namespace Thalor::Framework::TouchInput
