#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Audio {

/// Gives the audio sources of its object the player's volume for a category, once each time it is enabled.
class SoundVolume : public StaticBehaviour {
public:
    SoundCategory Category = SoundCategory::FX;
    float VolumeFactor = 1;

    /// Silences them when there is no global root.
    void SetVolume();

protected:
    void GetReferences() override;
    void OnEnable() override;

private:
    std::vector<Ref<AudioSource>> m_Audios;
};

}  // namespace Thalor::Framework::Audio
