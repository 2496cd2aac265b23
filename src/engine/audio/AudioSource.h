#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

struct StereoFrame;
struct VoiceMix;

/// Plays its clip, and any number of one-shots on top, from its object's place. The fields may change while it plays.
/// A source that is disabled or inactive is silent and starts nothing.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip;  ///< What the next Play starts.
    float Volume = 1;                 ///< 0..1; scales the one-shots too.
    float Pitch = 1;                  ///< Speed of playing; of the one-shots too.
    bool Loop = false;
    bool PlayOnEnable = false;
    bool IgnoreListenerPause = false;  ///< For the sounds of a pause menu.

    float SpatialBlend = 0;   ///< 0 sounds the same everywhere; 1 comes wholly from the object's place.
    float MinDistance = 5;    ///< Metres within which it is at full volume; at twice that it is at half.
    float MaxDistance = 500;  ///< Metres beyond which it gets no quieter.

    ~AudioSource() override;

    /// Starts the clip anew, or goes on after a Pause.
    void Play();
    /// Starts the clip on the very sample of this time on the audio clock.
    void PlayScheduled(double clockTime);
    /// Cuts the playing or scheduled clip off on the very sample of this time.
    void SetScheduledEndTime(double clockTime);
    /// Plays a clip once, over whatever else is playing. A null clip is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    /// Ends the one-shots too.
    void Stop();

    /// Whether the clip or a one-shot is sounding: false while paused and before a scheduled start.
    bool IsPlaying() const;
    /// Seconds into the clip. Set while it is not playing, it is where the next start begins.
    float Position() const;
    void SetPosition(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Expose(Exposed& members) override;

private:
    friend class AudioSystem;

    void StartClip(std::optional<double> clockTime);
    bool CanSound() const;
    void Enlist();
    VoiceMix CurrentMix() const;
    StereoFrame SpatialGain() const;
    /// False once nothing is left to hear.
    bool SendMix() const;

    float m_StartPosition = 0;
    bool m_IsPaused = false;
};

}  // namespace Thalor::Engine
