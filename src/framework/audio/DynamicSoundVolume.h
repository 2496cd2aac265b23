#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Smoothing.h"

namespace Thalor::Framework::Audio {

class AudioController;

/// Keeps the AudioController of its object, or else all its audio sources, at the player's volume for a category.
/// It writes only when its own value changes, so a volume set by anybody else stays until then.
class DynamicSoundVolume : public DynamicBehaviour {
public:
    SoundCategory Category = SoundCategory::FX;
    float VolumeFactor = 1;
    bool FadingEnable = false;  ///< Glide to a new volume instead of jumping.
    std::shared_ptr<SmoothingParameters> Fading = std::make_shared<SmoothingParameters>();

    /// The first audio source of its object; may be empty.
    const Ref<AudioSource>& Audio() const { return m_Audio; }
    /// The sources that it sets; none when it drives a controller.
    const std::vector<Ref<AudioSource>>& Audios() const { return m_Audios; }

    /// Finds its targets anew and gives them the current volume.
    void Relink();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Follow(float target);
    void Apply();

    std::vector<Ref<AudioSource>> m_Audios;
    Ref<AudioController> m_Controller;
    Smoothing m_Volume;
    Ref<AudioSource> m_Audio;
};

}  // namespace Thalor::Framework::Audio
