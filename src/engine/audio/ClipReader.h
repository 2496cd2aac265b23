#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/StereoFrame.h"

#include <optional>

namespace Thalor::Engine {

/// Gives one voice the frames of its clip. Reading on from about where the last read ended is cheap.
class ClipReader {
public:
    /// `first` is the frame that will be asked for first.
    ClipReader(std::shared_ptr<const AudioClip> clip, std::int64_t first);

    const AudioClip& Clip() const { return *m_Clip; }

    /// Past the clip's end comes its beginning again when `loop` is set, and silence otherwise.
    void Read(std::int64_t first, bool loop, std::span<StereoFrame> frames);

private:
    /// The decoded samples from this frame on; at least one frame.
    std::span<const std::int16_t> SamplesFrom(std::int64_t frame);
    void MoveWindowTo(std::int64_t frame);
    void SlideWindow();

    std::shared_ptr<const AudioClip> m_Clip;
    std::optional<OggDecoder> m_Decoder;
    std::vector<std::int16_t> m_Window;  ///< The stretch of a streamed clip that was decoded last.
    std::int64_t m_WindowStart = 0;
};

}  // namespace Thalor::Engine
