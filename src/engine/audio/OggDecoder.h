#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Thalor::Engine {

/// Decodes Ogg Vorbis held in memory, which must outlive it, to mono or stereo 16-bit samples.
class OggDecoder {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit OggDecoder(std::span<const std::uint8_t> bytes);

    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    std::int64_t FrameCount();

    /// Makes the next read start at exactly this frame.
    void Seek(std::int64_t frame);
    /// Fills `samples` with the next frames, interleaved; with silence past the end.
    void Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_Vorbis;
    int m_SampleRate = 0;
    int m_Channels = 0;
};

}  // namespace Thalor::Engine
