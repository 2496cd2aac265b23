#pragma once

namespace Thalor::Framework::Audio {

/// A polled timer, as TimeWatch is, on the audio clock. All times are seconds.
class AudioTimeWatch {
public:
    double Length = 0;  ///< Writing it moves Percent, but not the moment at which the timer is over.

    void Begin(double length);
    void End();

    bool IsEnabled() const { return m_IsEnabled; }
    double StartTime() const { return m_StartTime; }
    double OverTime() const { return m_OverTime; }

    /// True also for a timer that is not running.
    bool IsOver() const { return TimeLeft() == 0; }
    bool IsEnabledAndOver() const { return m_IsEnabled && IsOver(); }
    bool IsEnabledButNotOver() const { return !IsOver(); }

    // All three are 0 while the timer is not running.
    double ElapsedTime() const;
    double TimeLeft() const;
    double Percent() const;

private:
    double m_StartTime = 0;
    double m_OverTime = 0;
    bool m_IsEnabled = false;
};

}  // namespace Thalor::Framework::Audio
