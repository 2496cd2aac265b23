#pragma once

#include "engine/audio/Voice.h"

#include <mutex>

namespace Thalor::Engine {

/// Sums voices into stereo frames and counts those frames as the audio clock.
///
/// Render may be called from the sound device's thread, and never allocates or frees there; everything else belongs to
/// the main thread. That thread reads a snapshot taken by Latch, so the clock and the voices' positions agree with each
/// other for a whole frame and times worked out from them are exact to the sample.
class Mixer {
public:
    /// Whoever plays voices: one main voice at most, and any number of one-shots.
    using Owner = const void*;

    Mixer();

    /// Starts the owner's main voice `from` seconds into the clip, at once or at `startTime` on the clock.
    void Play(Owner owner, std::shared_ptr<const AudioClip> clip, double from, const VoiceMix& mix,
              std::optional<double> startTime);
    /// When too many one-shots sound already, the quietest gives way.
    void PlayOneShot(Owner owner, std::shared_ptr<const AudioClip> clip, float volume, const VoiceMix& mix);
    void SetEndTime(Owner owner, double endTime);
    void SetPosition(Owner owner, double seconds);
    /// False when the owner has no voice left.
    bool SetMix(Owner owner, const VoiceMix& mix);
    void Stop(Owner owner);

    /// A voice of the owner has started, has not ended and is not paused.
    bool IsPlaying(Owner owner) const;
    /// The clip of the owner's main voice, or null.
    const AudioClip* MainClip(Owner owner) const;
    /// Seconds into that clip.
    std::optional<double> Position(Owner owner) const;
    /// Seconds.
    double Clock() const { return static_cast<double>(m_LatchedClock) / MixRate; }

    void SetMasterVolume(float volume);
    /// Holds every voice, and the clock with them.
    void SetPaused(bool paused);

    /// Queues frames that are heard as they are, whatever the master volume and the pause.
    void PushDirect(std::span<const StereoFrame> frames);
    void ClearDirect();
    std::size_t DirectFrameCount() const;

    /// Takes the snapshot for the coming frame and lets go of the voices that have ended.
    void Latch();

    void Render(std::span<StereoFrame> output);
    /// Frames that the limiter has turned down so far, to tell a mix that fits from one that is held down.
    std::int64_t LimitedFrames() const;
    /// Moves on as Render would, at next to no cost.
    void Skip(std::int64_t frames);

private:
    struct Slot {
        Owner Holder;
        bool IsOneShot;
        double LatchedPosition;
        Voice Sound;
    };

    Slot* MainSlot(Owner owner);
    const Slot* MainSlot(Owner owner) const;
    void RenderBlock(std::span<StereoFrame> block);
    void ApplyMasterVolume(std::span<StereoFrame> block);
    void AddDirect(std::span<StereoFrame> block);
    void Limit(std::span<StereoFrame> block);

    mutable std::mutex m_Mutex;
    std::vector<Slot> m_Slots;
    std::int64_t m_Clock = 0;
    std::int64_t m_LatchedClock = 0;
    float m_MasterVolume = 1;
    float m_MasterGain = 1;  ///< Follows the master volume a block behind.
    float m_LimiterGain = 1;
    std::int64_t m_LimitedFrames = 0;
    bool m_Paused = false;
    std::vector<StereoFrame> m_Direct;
    std::size_t m_DirectPlayed = 0;
};

}  // namespace Thalor::Engine
