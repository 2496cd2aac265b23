/*
 * Turns one segment of a clip into scheduled playback with fades. Validate must bind a source
 * first; PrepareForPlay then winds it and clears old fades, ScheduleStartTime starts it,
 * ScheduleEndTime cuts it short, and Update works out the volume for each frame. The DSP times are
 * on the audio clock, whereas the start and end times that shape the fades are positions in the
 * clip.
 */
#include "framework/audio/AudioState.h"

#include "engine/audio/AudioSystem.h"
#include "framework/audio/SettingsVolume.h"

namespace Thalor::Framework::Audio {

namespace {

// Cuts a fade to the time there is: 2 seconds with 0.5 available gives 0.5, and negative time
// gives 0.
float FadeWithin(float fade, double available)
{
    return fade > AudioState::MINFADETIME ? Math::Clamp(static_cast<float>(available), 0, fade) : 0;
}

}  // namespace

bool AudioState::IsPlaying() const
{
    return m_Audio && m_Audio->Clip && m_Audio->IsPlaying();
}

float AudioState::AudioTime() const
{
    return m_Audio ? m_Audio->Position() : 0;
}

float AudioState::GetVolume() const
{
    const auto chosen = SettingsVolume(Category);
    // The product is capped at 1, but without settings the bare factor is returned uncapped.
    return chosen ? Math::Clamp01(VolumeFactor * *chosen) : VolumeFactor;
}

void AudioState::Validate(AudioSource& audio)
{
    m_Audio = audio;
    audio.PlayOnEnable = false;
    audio.Clip = Clip;
    audio.Loop = false;

    const float length = Clip ? Clip->Length() : 0;
    // End goes first because Begin is limited by it. The default infinite End becomes the clip
    // length; without a clip everything collapses to 0.
    End = Math::Clamp(End, 0, length);
    Begin = Math::Clamp(Begin, 0, End);
    for (float& point : BreakPoints)
        point = Math::Clamp(point, 0, length);
    std::ranges::sort(BreakPoints);
    m_FadeInDuration = m_FadeOutDuration = 0;
}

void AudioState::PrepareForPlay(bool fadeIn, float syncTime, float volumeFactor)
{
    if (m_Audio) {
        m_Audio->Stop();
        // With Begin 2 and End 10, a sync time of 4 starts at 4, while 0 or 12 starts at 2.
        m_AudioStartTime = syncTime > 0 && syncTime <= End ? syncTime : Begin;
        m_Audio->SetPosition(m_AudioStartTime);
        m_Audio->Volume = fadeIn ? 0 : GetVolume() * volumeFactor;
    }
    m_FadeInDuration = m_FadeOutDuration = 0;
    // Undoes the earlier stop that a previous ScheduleEndTime may have left.
    m_AudioEndTime = End;
}

void AudioState::ScheduleStartTime(double timeFromNow, float fadeIn)
{
    if (!m_Audio || !Clip)
        return;
    m_StartDspTime = AudioSystem::Get().Clock() + timeFromNow;
    // Relies on the start position set by PrepareForPlay. The end is only noted here, not passed
    // to the source.
    m_EndDspTime = m_StartDspTime + SecondsToPlay();
    m_FadeInDuration = FadeWithin(fadeIn, SecondsToPlay());
    m_Audio->PlayScheduled(m_StartDspTime);
}

/// In whole samples: the error of a float, added up lap after lap, would open a gap of one.
double AudioState::SecondsToPlay() const
{
    const double rate = Clip->SampleRate();
    return (std::round(End * rate) - std::round(m_AudioStartTime * rate)) / rate;
}

void AudioState::ScheduleEndTime(double timeFromNow, float fadeOut)
{
    if (!m_Audio)
        return;
    m_EndDspTime = AudioSystem::Get().Clock() + timeFromNow;
    m_Audio->SetScheduledEndTime(m_EndDspTime);
    // At position 8 with End 10, a stop in 5 seconds still ends at 10.
    m_AudioEndTime = std::min(End, AudioTime() + static_cast<float>(timeFromNow));
    m_FadeOutDuration = IsPlaying() ? FadeWithin(fadeOut, timeFromNow) : 0;
}

void AudioState::Update(float volumeFactor)
{
    if (!IsPlaying()) {
        // A state that waits for its start must come in at the volume of that moment, not at that of its scheduling.
        if (m_Audio && m_FadeInDuration == 0)
            m_Audio->Volume = GetVolume() * volumeFactor;
        return;
    }

    const float position = AudioTime();
    float fade = 1;
    // A start at 2 with a 4 second fade gives 0.25 at position 3. Where both fades overlap, the
    // fade-in wins until it is through.
    if (m_FadeInDuration > MINFADETIME && position < m_AudioStartTime + m_FadeInDuration) {
        fade = (position - m_AudioStartTime) / m_FadeInDuration;
    } else if (m_FadeOutDuration > MINFADETIME && position > m_AudioEndTime - m_FadeOutDuration) {
        m_FadeInDuration = 0;
        fade = (m_AudioEndTime - position) / m_FadeOutDuration;
    }
    m_Audio->Volume = GetVolume() * volumeFactor * Math::Clamp01(fade);
}

void AudioState::Stop()
{
    if (m_Audio)
        m_Audio->Stop();
}

}  // namespace Thalor::Framework::Audio
