/*
 * Copies the running fade into the controller's VolumeFactor on each update, except while the game
 * is paused or there is no Global.
 */
#include "game/audio/AudioControllerSoundVolume.h"

#include "framework/audio/AudioController.h"
#include "framework/core/Global.h"

namespace Thalor::Game {

using namespace Framework;

void AudioControllerSoundVolume::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Controller = GetObject().Get<Audio::AudioController>();
    m_Volume.To = 1;
}

void AudioControllerSoundVolume::Update()
{
    // Skipping the write leaves the last volume in place.
    if (!Global::IsGamePaused && Global::Instance())
        m_Controller->VolumeFactor = m_Volume.Value();
}

}  // namespace Thalor::Game
