#pragma once

#include "engine/audio/StereoFrame.h"
#include "engine/core/Facility.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Thalor::Engine {

class AudioListener;
class AudioSource;
class Mixer;
class SoundDevice;

enum class SpeakerMode : std::int32_t {
    Raw = 0,
    Mono = 1,
    Stereo = 2,
    Quad = 3,
    Surround = 4,
    FivePointOne = 5,
    SevenPointOne = 6,
    ProLogic = 7,
};

/// The run's sound. With a sound device, the device drives the mix. Without one every frame moves the mix on by its
/// own real length and no sample is touched, so sounds start, last and end just the same.
class AudioSystem : public FacilityOf<AudioSystem> {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// The audio clock: seconds of sound mixed so far. It is constant within a frame, ignores the time scale and stands
    /// still while the listener is paused.
    double Clock() const;

    /// Sends the mix to the machine's sound output, if it has one. RunOptions::UseSoundDevice does this at the start.
    void OpenDevice();
    bool HasDevice() const { return m_Device != nullptr; }

    /// What the device is asked for; the mix itself is always stereo at MixRate.
    int OutputSampleRate() const { return m_OutputSampleRate; }
    void SetOutputSampleRate(int sampleRate);
    SpeakerMode GetSpeakerMode() const { return m_SpeakerMode; }
    void SetSpeakerMode(SpeakerMode mode);

    /// Queues a movie's sound, at MixRate. It plays at once and without frames being run, whatever the listener's
    /// volume and pause. With nothing to hear it, it is dropped.
    void PushMovieSound(std::span<const StereoFrame> frames);
    /// Seconds pushed and not yet played.
    double QueuedMovieSound() const;
    void ClearMovieSound();

    /// Without a device: from now on the frames really mix, into Recording().
    void StartRecording() { m_IsRecording = true; }
    const std::vector<StereoFrame>& Recording() const { return m_Recording; }
    /// Hands over what was recorded so far and goes on recording afresh.
    std::vector<StereoFrame> TakeRecording() { return std::exchange(m_Recording, {}); }
    /// Frames of the mix that the limiter has turned down, so that a mix that fits can be told from one held down.
    std::int64_t LimitedFrames() const;

    void BeforeUpdate() override;
    void AfterLateUpdate() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void ReopenDevice();
    void AdvanceWithoutDevice();

    std::unique_ptr<Mixer> m_Mixer;
    std::unique_ptr<SoundDevice> m_Device;
    bool m_WantsDevice = false;
    int m_OutputSampleRate = MixRate;
    SpeakerMode m_SpeakerMode = SpeakerMode::Stereo;

    std::vector<AudioSource*> m_Sounding;
    std::vector<AudioListener*> m_Listeners;  ///< The last one hears.
    float m_ListenerVolume = 1;
    bool m_IsListenerPaused = false;

    double m_FramesDue = 0;  ///< The fraction of a frame of sound that the last picture frame left over.
    bool m_IsRecording = false;
    std::vector<StereoFrame> m_Recording;
};

}  // namespace Thalor::Engine
