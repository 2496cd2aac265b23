/*
 * Follows the player's volume by comparing it each frame with the last value applied. Follow moves
 * that value, at once or by smoothing, and Apply hands it to the controller or the sources.
 */
#include "framework/audio/DynamicSoundVolume.h"

#include "framework/audio/AudioController.h"
#include "framework/audio/SettingsVolume.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Audio {

void DynamicSoundVolume::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // Must precede Relink, which applies the current value: the targets start silent until Update
    // finds a volume.
    m_Volume.Reset(0);
    Relink();
}

void DynamicSoundVolume::Relink()
{
    m_Controller = GetObject().Get<AudioController>();
    m_Audio = GetObject().Get<AudioSource>();
    // With a controller the list stays empty, so the sources' volumes are left to it.
    const auto sources = m_Controller ? std::vector<AudioSource*>() : GetObject().GetAll<AudioSource>();
    m_Audios.assign(sources.begin(), sources.end());
    Apply();
}

void DynamicSoundVolume::Update()
{
    if (const auto chosen = SettingsVolume(Category); chosen && !Global::IsGamePaused)
        Follow(*chosen * VolumeFactor);
    DynamicBehaviour::Update();
}

void DynamicSoundVolume::Follow(float target)
{
    // Once the value equals the target, nothing is written.
    if (m_Volume.Current() == target)
        return;
    if (FadingEnable && Fading) {
        m_Volume.Target = target;
        m_Volume.Update(*Fading);
    } else {
        m_Volume.Reset(target);
    }
    Apply();
}

void DynamicSoundVolume::Apply()
{
    if (m_Controller)
        m_Controller->VolumeFactor = m_Volume.Current();
    for (const auto& source : m_Audios)
        if (source)
            source->Volume = m_Volume.Current();
}

}  // namespace Thalor::Framework::Audio
