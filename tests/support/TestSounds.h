#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/StereoFrame.h"

#include <ostream>

namespace Thalor {

/// A mono clip that holds one level, so that any sample of a recording tells what was playing.
inline std::shared_ptr<AudioClip> LevelClip(float level, double seconds, int sampleRate = MixRate)
{
    const std::vector<int16_t> samples(size_t(std::llround(seconds * sampleRate)), int16_t(level * 32768));
    return std::make_shared<AudioClip>("Level", sampleRate, 1, samples);
}

/// A run of equal samples.
struct Stretch {
    float Level;
    int64_t Frames;

    bool operator==(const Stretch&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Stretch& s) { return out << s.Level << " x" << s.Frames; }
};

/// The left side of a recording as its runs of equal samples.
inline std::vector<Stretch> Stretches(std::span<const StereoFrame> recording)
{
    std::vector<Stretch> stretches;
    for (const StereoFrame& frame : recording) {
        if (stretches.empty() || stretches.back().Level != frame.Left)
            stretches.push_back({frame.Left, 0});
        ++stretches.back().Frames;
    }
    return stretches;
}

}  // namespace Thalor
