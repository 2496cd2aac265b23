#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundCategory.h"

namespace Thalor::Framework::Audio {

/// Holds the click sounds and plays them on the audio source of its object. The one created last serves.
class ButtonSoundManager : public Component {
public:
    SoundCategory Category = SoundCategory::FX;
    float VolumeScale = 1;
    AudioClips Clips;

    /// Does nothing without a manager, or for an index outside its clips.
    static void Play(int index);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<ButtonSoundManager> s_Instance;

    Ref<AudioSource> m_Audio;
};

/// Gives the button of its object a click sound.
class ButtonSound : public Component {
public:
    int SoundIndex = 0;  ///< Into the manager's clips.

protected:
    void Start() override;
};

}  // namespace Thalor::Framework::Audio
