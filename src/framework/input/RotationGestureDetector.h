#pragma once

#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

/// Degrees, clockwise.
struct RotationGestureEventArgs : GestureEventArgs {
    float DeltaRotation = 0;
    float TotalRotation = 0;
};

/// Two fingers turning about each other, or one about a fixed point.
class RotationGestureDetector : public LockerGestureDetector {
public:
    float MinimumRotation = 0;  ///< Degrees before the rotation starts. Until then Rotate carries a total of 0.
    std::optional<Vector2> Origin;

    GestureEvent<RotationGestureEventArgs> Rotate;
    GestureEvent<> RotateStart;

    int FingerCount() const override { return Origin ? 1 : 2; }
    void Reset() override;

protected:
    void BeginDetection() override;
    GestureDetectionResult Detection() override;
    virtual void OnRotate();
    virtual void OnRotateStart();

private:
    /// Counter-clockwise from the x axis.
    float CurrentAngle() const;
    void FollowMovement();

    float m_PreviousRotation = 0;
    float m_DeltaRotation = 0;
    float m_TotalRotation = 0;
    bool m_IsRotationStarted = false;
};

}  // namespace Thalor::Framework::TouchInput
