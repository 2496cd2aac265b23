#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioTransition.h"
#include "framework/audio/SoundCategory.h"

namespace Thalor::Framework::Audio {

/// What content says about one state of an AudioController.
struct AudioStateSettings {
    std::string Name;
    /// Follows without a gap when the segment ends. A name that no state has ends the music there; with none at all,
    /// the clip plays out.
    std::optional<std::string> NextState;
    bool Loop = false;  ///< Plays the segment without end.
    std::shared_ptr<AudioClip> Clip;
    SoundCategory Category = SoundCategory::Music;
    std::vector<AudioTransition> Transitions;  ///< Tried in order.
    std::vector<float> BreakPoints;            ///< Seconds into the clip at which a transition may switch.
    float VolumeFactor = 1;
    float Begin = 0;             ///< Seconds into the clip.
    float End = Math::Infinity;  ///< Seconds into the clip; cut to its length.
    float X = 0;                 ///< Its place in a drawing of the states.
    float Y = 0;
    float NextStateError = 0;  ///< Seconds by which it runs on into its successor, or ends early.
};

/// One segment of music, on an audio source of its own.
class AudioState : public AudioStateSettings {
public:
    /// Seconds; a fade no longer than this counts as none.
    static constexpr float MINFADETIME = 0.01f;

    explicit AudioState(AudioStateSettings settings = {}) : AudioStateSettings(std::move(settings)) {}

    /// A state with the same settings that has not played yet.
    AudioState Clone() const { return AudioState(static_cast<const AudioStateSettings&>(*this)); }

    /// False before its scheduled start.
    bool IsPlaying() const;
    /// Seconds into the clip: where it is, where it started and where it will stop.
    float AudioTime() const;
    float AudioStartTime() const { return m_AudioStartTime; }
    float AudioEndTime() const { return m_AudioEndTime; }
    /// On the audio clock.
    double StartDspTime() const { return m_StartDspTime; }
    double EndDspTime() const { return m_EndDspTime; }

    /// Its factor times the player's volume for its category.
    float GetVolume() const;

private:
    friend class AudioController;

    /// Takes over the source, and fits the segment and the break points into the clip.
    void Validate(AudioSource& audio);
    /// Winds to `syncTime` if that is above 0 and not past End, otherwise to Begin.
    void PrepareForPlay(bool fadeIn, float syncTime, float volumeFactor);
    void ScheduleStartTime(double timeFromNow, float fadeIn);
    void ScheduleEndTime(double timeFromNow, float fadeOut);
    /// Sets the volume for this frame.
    void Update(float volumeFactor);
    void Stop();

    double SecondsToPlay() const;

    Ref<AudioSource> m_Audio;
    float m_FadeInDuration = 0;
    float m_FadeOutDuration = 0;
    float m_AudioEndTime = 0;
    float m_AudioStartTime = 0;
    double m_EndDspTime = 0;
    double m_StartDspTime = 0;
};

}  // namespace Thalor::Framework::Audio
