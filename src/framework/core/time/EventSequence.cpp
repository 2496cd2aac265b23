/*
 * Plays a list of timed events against the game clock. Start sorts the list and rewinds; each
 * running Update adds the frame's time, raises what has come due, and wraps or finishes after the
 * last event. The index only steps through the list in order, so the list must stay sorted after
 * Start.
 */
#include "framework/core/time/EventSequence.h"

#include "framework/core/Global.h"
#include "framework/core/collections/Comparers.h"
#include "framework/core/collections/QuickSort.h"

namespace Thalor::Framework {

int TimeEventComparer::operator()(const TimeEvent& x, const TimeEvent& y) const
{
    return CompareFloats(x.Time, y.Time);
}

void EventSequence::Reset()
{
    m_Finished = false;
    m_ElapsedTime = 0;
    m_Index = 0;
}

void EventSequence::Seek(float time)
{
    m_ElapsedTime = time;
    while (IsNextDue())
        ++m_Index;
    WrapOrFinish();
}

void EventSequence::Start()
{
    QuickSort(TimeEvents, TimeEventComparer());
    Reset();
}

void EventSequence::Update()
{
    if (Global::IsGamePaused || TimeEvents.empty() || (m_Finished && !Loop))
        return;
    m_Finished = false;
    m_ElapsedTime += Time::Delta();
    // Bounded, since a handler may Reset the sequence and make an event at time 0 due again.
    for (size_t raised = 0; raised < TimeEvents.size() && IsNextDue(); ++raised)
        OnEvent(m_Index++);
    WrapOrFinish();
}

// Update has already moved m_Index on, so a Reset or Seek made by a handler is not overwritten.
void EventSequence::OnEvent(int index)
{
    Event.Raise(*this, {TimeEvents.at(index), index});
}

bool EventSequence::IsNextDue() const
{
    return m_Index < std::ssize(TimeEvents) && m_ElapsedTime >= TimeEvents[m_Index].Time;
}

void EventSequence::WrapOrFinish()
{
    if (TimeEvents.empty() || m_Index < std::ssize(TimeEvents))
        return;
    if (Loop) {
        // Keeps the overshoot so that a loop does not drift: with a period of 2, a time of 2.3
        // becomes 0.3.
        m_ElapsedTime -= TimeEvents.back().Time;
        m_Index = 0;
    } else {
        m_Finished = true;
    }
}

}  // namespace Thalor::Framework
