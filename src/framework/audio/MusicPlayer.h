#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Framework::Audio {

/// Plays one clip at a time on the audio source of its object, with fades in seconds of game time.
class MusicPlayer : public DynamicBehaviour {
public:
    /// A shorter fade counts as none.
    static constexpr float EpsilonTime = 0.01f;

    const Ref<AudioSource>& Audio() const { return m_Audio; }
    /// The clip last started.
    const std::shared_ptr<AudioClip>& LastClip() const { return m_LastClip; }

    /// Fades out what is playing, then fades the clip in. A clip that is already playing is not restarted.
    void Play(std::shared_ptr<AudioClip> clip, float volume, float fadeInTime, float fadeOutTime);
    /// A fade to silence stops the source.
    void FadeTo(float volume, float fadeTime);

protected:
    void GetReferences() override;
    void Update() override;

private:
    struct WaitingClip {
        std::shared_ptr<AudioClip> Clip;
        float Volume = 0;
        float FadeInTime = 0;
    };

    void FinishFade();

    Lerp m_Fade;  ///< Of the volume.
    WaitingClip m_Next;
    Ref<AudioSource> m_Audio;
    std::shared_ptr<AudioClip> m_LastClip;
};

}  // namespace Thalor::Framework::Audio
