#pragma once

#include "framework/audio/SoundCategory.h"
#include "framework/sequence/EventOrientedTrack.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Sequence {

/// Starts a clip, at the player's volume for the track's category, together with its subtitles.
class SoundKey : public EventOrientedKey {
public:
    std::shared_ptr<AudioClip> Clip;  ///< Without one it silences the source, unless the track plays one-shots.
    float VolumeFactor = 1;
    bool Loop = false;
    bool Visualize = false;  ///< Whether an editor draws the wave.

    // The track fills these in.
    Ref<AudioSource> Source;
    bool PlayOneShot = false;
    SoundCategory Category = SoundCategory::None;

    bool IsSingleExecution() const override { return true; }
    float Length() const override;
    void FireEvent() override;
};

/// Plays SoundKeys on one source, which pauses, resumes and stops with the timeline. A seek leaves it alone.
class SoundTrack : public EventOrientedTrack {
public:
    Ref<AudioSource> Source;
    SoundCategory Category = SoundCategory::Cinematic;
    bool PlayOneShot = false;  ///< Clips overlap instead of replacing each other.

    TrackType Type() const override { return TrackType::Sound; }
    void Pause() override;
    void Resume() override;
    void Stop() override;
    /// Includes the last clip.
    float MaxTime() const override;

protected:
    void InitializeEvent(EventOrientedKey& key) override;

private:
    bool m_IsPaused = false;  ///< It paused the source, and owes it a resume.
};

}  // namespace Thalor::Framework::Sequence
