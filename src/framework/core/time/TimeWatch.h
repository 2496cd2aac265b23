#pragma once

#include "engine/core/Time.h"

namespace Thalor::Framework {

/// A timer that is held by value and polled; it raises nothing by itself. Once begun it keeps running, also past its
/// time, until End or the next Begin. Game-time timers stand still at time scale 0.
class TimeWatch {
public:
    /// Seconds. Writing it moves Percent, but not the moment at which the timer is over.
    float Length = 0;

    void Begin(float length, bool useRealTime = false);
    void End();

    bool IsEnabled() const { return m_IsEnabled; }
    bool UseRealTime() const { return m_UseRealTime; }
    double StartTime() const { return m_StartTime; }
    double OverTime() const { return m_OverTime; }

    /// True also for a timer that is not running.
    bool IsOver() const { return !m_IsEnabled || Now() >= m_OverTime; }
    bool IsEnabledAndOver() const { return m_IsEnabled && IsOver(); }
    bool IsEnabledButNotOver() const { return !IsOver(); }

    // All three are 0 while the timer is not running.

    /// Keeps growing past the length.
    float ElapsedTime() const;
    float TimeLeft() const;
    /// 0..1.
    float Percent() const;

private:
    double Now() const { return m_UseRealTime ? Time::RealNow() : Time::Now(); }

    bool m_IsEnabled = false;
    bool m_UseRealTime = false;
    double m_StartTime = 0;
    double m_OverTime = 0;
};

}  // namespace Thalor::Framework
