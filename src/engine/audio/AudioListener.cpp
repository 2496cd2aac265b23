/*
 * Keeps the enabled listeners in a list on the audio system, the latest at the back, and turns
 * world points into that one's space. Volume and pause belong to the system, not to a listener,
 * and are passed on to the mixer when set.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"

namespace Thalor::Engine {

float AudioListener::Volume()
{
    return AudioSystem::Get().m_ListenerVolume;
}

void AudioListener::SetVolume(float volume)
{
    AudioSystem& audio = AudioSystem::Get();
    // NaN fails the comparison and so becomes 0, as negative volumes do.
    audio.m_ListenerVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    audio.m_Mixer->SetMasterVolume(audio.m_ListenerVolume);
}

bool AudioListener::IsPaused()
{
    return AudioSystem::Get().m_IsListenerPaused;
}

void AudioListener::SetPaused(bool paused)
{
    AudioSystem& audio = AudioSystem::Get();
    audio.m_IsListenerPaused = paused;
    audio.m_Mixer->SetPaused(paused);
}

Vector3 AudioListener::Locate(Vector3 point)
{
    const auto& listeners = AudioSystem::Get().m_Listeners;
    if (listeners.empty())
        return point;
    const Transform& ears = listeners.back()->GetTransform();
    return ears.InverseTransformDirection(point - ears.Position());
}

void AudioListener::OnEnable()
{
    AudioSystem::Get().m_Listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    // When the last one goes, the listener enabled before it hears again.
    std::erase(AudioSystem::Get().m_Listeners, this);
}

}  // namespace Thalor::Engine
