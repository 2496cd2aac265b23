#pragma once

#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

struct HoldGestureEventArgs : GestureEventArgs {
    float Duration = 0;  ///< The detector's setting, not the measured time.
};

/// Fingers that stay still for a while.
class HoldGestureDetector : public LockerGestureDetector {
public:
    float Duration = 0.5f;
    float AllowableMovement = 10;

    GestureEvent<HoldGestureEventArgs> Hold;

    void Reset() override;

protected:
    void BeginDetection() override;
    GestureDetectionResult Detection() override;
    virtual void OnHold();

private:
    Vector2 m_BeginLocation;
    double m_StartTime = 0;
    bool m_IsEventFired = false;
};

}  // namespace Thalor::Framework::TouchInput
