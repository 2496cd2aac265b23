#pragma once

namespace Thalor::Engine {

/// Frames per second of the mix, and so of the audio clock.
inline constexpr int MixRate = 44100;

/// One moment of sound, from -1 to 1 on each side.
struct StereoFrame {
    float Left = 0;
    float Right = 0;
};

}  // namespace Thalor::Engine
