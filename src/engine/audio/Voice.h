#pragma once

#include "engine/audio/ClipReader.h"

#include <limits>

namespace Thalor::Engine {

/// How a source wants to be heard just now.
struct VoiceMix {
    StereoFrame Gain{1, 1};
    float Pitch = 1;
    bool Loop = false;
    bool Paused = false;
    bool IgnoresMixerPause = false;
};

/// One playing of one clip. Its times are frames of the audio clock.
class Voice {
public:
    /// The most frames that one call of Mix may cover.
    static constexpr int MaxBlockFrames = 256;

    std::int64_t StartTime = 0;
    std::int64_t EndTime = std::numeric_limits<std::int64_t>::max();

    /// Starts `from` seconds into the clip; `volume` scales every gain it is given.
    Voice(std::shared_ptr<const AudioClip> clip, double from, float volume, const VoiceMix& mix);

    void SetMix(const VoiceMix& mix);

    const AudioClip& Clip() const { return m_Reader.Clip(); }
    /// Seconds into the clip.
    double Position() const;
    void SetPosition(double seconds);
    float Loudness() const { return m_TargetGain.Left + m_TargetGain.Right; }
    bool IsPaused() const { return m_Paused; }
    bool IgnoresMixerPause() const { return m_IgnoresMixerPause; }
    bool HasEnded() const { return m_HasEnded; }

    /// Adds its share to the block that begins at `now`.
    void Mix(std::int64_t now, std::span<StereoFrame> block);
    /// Moves on exactly as mixing `frames` frames from `now` would, without touching a sample.
    void Skip(std::int64_t now, std::int64_t frames);

private:
    /// Of the frames from `now`, where the voice comes in and for how many it sounds.
    std::pair<std::int64_t, std::int64_t> SoundingPart(std::int64_t now, std::int64_t frames) const;

    ClipReader m_Reader;
    float m_Volume;
    /// Clip frames with 32 bits of fraction. Whole numbers make the position independent of the size of the blocks.
    std::uint64_t m_Position = 0;
    std::uint64_t m_Step = 0;
    StereoFrame m_Gain;  ///< Glides to the target over a block, since a jump would click.
    StereoFrame m_TargetGain;
    bool m_Loop = false;
    bool m_Paused = false;
    bool m_IgnoresMixerPause = false;
    bool m_HasSounded = false;
    bool m_HasEnded = false;
};

}  // namespace Thalor::Engine
