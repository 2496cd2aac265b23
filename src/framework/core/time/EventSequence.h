#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework {

struct TimeEvent {
    std::string Name;
    float Time = 0;  ///< Seconds of game time after the start.
};

struct TimeEventComparer {
    int operator()(const TimeEvent& x, const TimeEvent& y) const;
};

struct SequenceEventArgs {
    TimeEvent Event;
    int Index = 0;  ///< In the order of time.
};

/// Raises named events at fixed times after it starts. It stands still while the game is paused.
class EventSequence : public DynamicBehaviour {
public:
    std::vector<TimeEvent> TimeEvents;  ///< Sorted by time at Start.
    bool Loop = false;                  ///< The last event's time is the period.

    Engine::Event<EventSequence&, const SequenceEventArgs&> Event;

    /// Whether every event has been raised. A loop never finishes.
    bool Finished() const { return m_Finished; }
    /// Starts again from time 0.
    void Reset();
    /// Jumps to `time` and skips the events up to it. Seeking backwards does not bring raised events back.
    void Seek(float time);

protected:
    void Start() override;
    void Update() override;

    virtual void OnEvent(int index);

private:
    bool IsNextDue() const;
    void WrapOrFinish();

    float m_ElapsedTime = 0;
    int m_Index = 0;
    bool m_Finished = false;
};

}  // namespace Thalor::Framework
