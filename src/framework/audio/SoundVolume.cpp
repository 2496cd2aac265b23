/*
 * Collects the sources once and writes their volume on enable, so later changes to the settings
 * need another SetVolume call.
 */
#include "framework/audio/SoundVolume.h"

#include "framework/audio/SettingsVolume.h"

namespace Thalor::Framework::Audio {

void SoundVolume::GetReferences()
{
    StaticBehaviour::GetReferences();
    const auto sources = GetObject().GetAll<AudioSource>();
    m_Audios.assign(sources.begin(), sources.end());
}

void SoundVolume::OnEnable()
{
    StaticBehaviour::OnEnable();
    SetVolume();
}

void SoundVolume::SetVolume()
{
    // A setting of 0.5 with a factor of 0.8 gives 0.4; the product is not capped.
    const float volume = SettingsVolume(Category).value_or(0) * VolumeFactor;
    for (const auto& source : m_Audios)
        if (source)
            source->Volume = volume;
}

}  // namespace Thalor::Framework::Audio
