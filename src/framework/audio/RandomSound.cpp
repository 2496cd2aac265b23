/*
 * Picks a random clip on every enable and plays it as a one-shot; without a source or clips it
 * stays silent.
 */
#include "framework/audio/RandomSound.h"

#include "engine/core/Random.h"

namespace Thalor::Framework::Audio {

void RandomSound::OnCreate()
{
    StaticBehaviour::OnCreate();
    m_Audio = GetObject().Get<AudioSource>();
    if (!m_Audio)
        Log::Warning("The random sound of {} has no audio source", GetObject().Name);
}

void RandomSound::OnEnable()
{
    StaticBehaviour::OnEnable();
    PlaySound();
}

void RandomSound::PlaySound()
{
    if (!m_Audio || Sounds.empty())
        return;
    const int index = Random::Range(0, static_cast<int>(Sounds.size()));
    // An empty entry still takes part in the draw, so that turn passes with only a warning.
    if (Sounds[index])
        m_Audio->PlayOneShot(Sounds[index]);
    else
        Log::Warning("Sound {} of {} is empty", index, GetObject().Name);
}

}  // namespace Thalor::Framework::Audio
