#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Audio {

/// Plays one of its clips on the audio source of its object each time it is enabled.
class RandomSound : public StaticBehaviour {
public:
    AudioClips Sounds;

    virtual void PlaySound();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<AudioSource> m_Audio;
};

}  // namespace Thalor::Framework::Audio
