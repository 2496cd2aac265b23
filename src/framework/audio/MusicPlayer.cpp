/*
 * Changes music in two fades: Play stores the clip and fades to 0, then FinishFade starts it and
 * fades it in. Update drives both and stands still while the game is paused. A FadeTo in between
 * replaces the running fade, but the stored clip still starts when the new one ends.
 */
#include "framework/audio/MusicPlayer.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Audio {

namespace {

constexpr float InaudibleVolume = 0.01f;

}

void MusicPlayer::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Audio = GetObject().Get<AudioSource>();
}

void MusicPlayer::Play(std::shared_ptr<AudioClip> clip, float volume, float fadeInTime, float fadeOutTime)
{
    if (!m_Audio)
        return;
    m_Next = {std::move(clip), volume, fadeInTime};
    FadeTo(0, m_Audio->IsPlaying() && m_Audio->Clip ? fadeOutTime : 0);
}

void MusicPlayer::FadeTo(float volume, float fadeTime)
{
    // Starting from the source's present volume avoids a jump when a fade is interrupted.
    if (m_Audio)
        m_Fade.Begin(m_Audio->Volume, volume, fadeTime < EpsilonTime ? 0 : fadeTime);
}

void MusicPlayer::Update()
{
    if (Global::IsGamePaused)
        return;
    if (m_Fade.IsEnabled() && m_Audio) {
        if (!m_Fade.IsOver())
            m_Audio->Volume = m_Fade.Value();
        else
            FinishFade();
    }
    DynamicBehaviour::Update();
}

void MusicPlayer::FinishFade()
{
    m_Audio->Volume = m_Fade.To;
    m_Fade.End();

    // Emptied here so that the end of the fade-in finds no clip and does not begin another round.
    const WaitingClip next = std::exchange(m_Next, {});
    if (!next.Clip) {
        if (m_Audio->IsPlaying() && m_Audio->Volume <= InaudibleVolume)
            m_Audio->Stop();
        return;
    }
    if (next.Clip != m_LastClip || !m_Audio->IsPlaying()) {
        m_LastClip = next.Clip;
        m_Audio->Stop();
        m_Audio->Clip = next.Clip;
        m_Audio->Play();
    }
    FadeTo(next.Volume, next.FadeInTime);
}

}  // namespace Thalor::Framework::Audio
