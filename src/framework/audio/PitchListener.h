#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Audio {

/// Makes the audio sources of its object and of that object's children follow the PitchController.
class PitchListener : public DynamicBehaviour {
public:
    /// Finds the sources anew.
    void RelinkAudios();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Apply(float pitch);

    std::vector<Ref<AudioSource>> m_AudioSources;
    std::optional<float> m_Pitch;  ///< The one last set.
};

}  // namespace Thalor::Framework::Audio
