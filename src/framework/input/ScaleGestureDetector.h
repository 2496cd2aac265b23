#pragma once

#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

struct ScaleGestureEventArgs : GestureEventArgs {
    float TotalScale = 0;  ///< The distance between the fingers over what it was at first.
};

/// A pinch of two fingers.
class ScaleGestureDetector : public LockerGestureDetector {
public:
    GestureEvent<ScaleGestureEventArgs> Scale;
    GestureEvent<> ScaleStart;  ///< As soon as both fingers are down.

    int FingerCount() const override { return 2; }
    void Reset() override;

protected:
    void BeginDetection() override;
    GestureDetectionResult Detection() override;
    virtual void OnScale();
    virtual void OnScaleStart();

private:
    /// Whether the distance has changed.
    bool FollowMovement();

    float m_TotalScale = 0;  ///< 0 until the fingers move.
    float m_IntialDistance = 0;
    float m_PreviousDistance = 0;
};

}  // namespace Thalor::Framework::TouchInput
