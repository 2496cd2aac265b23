/*
 * Stores a start and an end moment of one clock, game or real, and works out the other readings
 * from them when asked.
 */
#include "framework/core/time/TimeWatch.h"

#include "engine/core/Math.h"

namespace Thalor::Framework {

void TimeWatch::Begin(float length, bool useRealTime)
{
    Length = length;
    // Now reads this flag, so it must be set before the start is taken.
    m_UseRealTime = useRealTime;
    m_StartTime = Now();
    m_OverTime = m_StartTime + length;
    m_IsEnabled = true;
}

void TimeWatch::End()
{
    m_StartTime = 0;
    m_IsEnabled = false;
    m_UseRealTime = false;
}

float TimeWatch::ElapsedTime() const
{
    return m_IsEnabled ? float(Now() - m_StartTime) : 0;
}

float TimeWatch::TimeLeft() const
{
    return m_IsEnabled ? float(std::max(0.0, m_OverTime - Now())) : 0;
}

float TimeWatch::Percent() const
{
    if (!m_IsEnabled)
        return 0;
    // A timer without length is complete at once, which also avoids dividing by zero.
    return Length == 0 ? 1 : Math::Clamp01(ElapsedTime() / Length);
}

}  // namespace Thalor::Framework
