/*
 * Measures against the audio clock on demand, so nothing has to update it; Begin on a running
 * timer restarts it.
 */
#include "framework/audio/AudioTimeWatch.h"

#include "engine/audio/AudioSystem.h"

namespace Thalor::Framework::Audio {

void AudioTimeWatch::Begin(double length)
{
    Length = length;
    m_StartTime = AudioSystem::Get().Clock();
    m_OverTime = m_StartTime + length;
    m_IsEnabled = true;
}

void AudioTimeWatch::End()
{
    m_StartTime = 0;
    m_IsEnabled = false;
}

double AudioTimeWatch::ElapsedTime() const
{
    return m_IsEnabled ? AudioSystem::Get().Clock() - m_StartTime : 0;
}

double AudioTimeWatch::TimeLeft() const
{
    // The floor at 0 lets IsOver test for exactly 0.
    return m_IsEnabled ? std::max(m_OverTime - AudioSystem::Get().Clock(), 0.0) : 0;
}

double AudioTimeWatch::Percent() const
{
    if (!m_IsEnabled)
        return 0;
    // A length of 4 with 1 elapsed gives 0.25; a length of 0 counts as complete.
    return Length > 0 ? std::clamp(ElapsedTime() / Length, 0.0, 1.0) : 1;
}

}  // namespace Thalor::Framework::Audio
