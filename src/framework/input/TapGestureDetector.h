#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

struct TapGestureEventArgs : GestureEventArgs {
    int TapCount = 0;
};

/// A series of taps, told from the fingers' phases. Each tap must come from the same finger ids as the first.
class TapGestureDetector : public LockerGestureDetector {
public:
    GestureEvent<TapGestureEventArgs> Tap;

    int TapCount() const { return m_TapCount; }
    void SetTapCount(int count) { m_TapCount = std::max(count, 1); }
    /// From the first touch to the first release, and from each release to the next.
    float MaxTapInterval() const { return m_MaxTapInterval; }
    void SetMaxTapInterval(float seconds) { m_MaxTapInterval = std::max(seconds, 0.0f); }
    /// Moving this far within one frame spoils the tap.
    float MaxDeltaMovement() const { return m_MaxDeltaMovement; }
    void SetMaxDeltaMovement(float pixels) { m_MaxDeltaMovement = std::max(pixels, 0.0f); }

    void Reset() override;

protected:
    void BeginDetection() override;
    GestureDetectionResult Detection() override;
    virtual void OnTap();

private:
    GestureDetectionResult CompleteTap();

    int m_TapCount = 1;
    float m_MaxTapInterval = 0.5f;
    float m_MaxDeltaMovement = 0.5f;
    int m_NumberOfDetectedTap = 0;
    TimeWatch m_TapIntervalTW;
    std::vector<TouchPhase> m_Phases;  ///< Each finger's last phase, held once it is the desired one.
    TouchPhase m_DesiredPhase = TouchPhase::Ended;
};

/// A series of taps, told from the platform's own count, as the last one comes down. It locks nothing.
class TapGestureDetectorSimple : public GestureDetector {
public:
    GestureEvent<TapGestureEventArgs> Tap;

    int TapCount() const { return m_TapCount; }
    void SetTapCount(int count) { m_TapCount = std::max(count, 1); }

    GestureDetectionResult Update(ITouchStateProvider& provider) override;

protected:
    virtual void OnDetect();

private:
    int m_TapCount = 1;
};

}  // namespace Thalor::Framework::TouchInput
