/*
 * Decodes through stb_vorbis, which keeps the place in the stream: each Read goes on where the
 * last one ended, unless Seek has moved it.
 */
#include "engine/audio/OggDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <stdexcept>

namespace Thalor::Engine {

namespace {

stb_vorbis* Open(std::span<const std::uint8_t> bytes)
{
    int error = 0;
    // Empty input gives null, which the constructor reports with the same exception as unreadable
    // bytes.
    return bytes.empty() ? nullptr
                         : stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
}

}  // namespace

OggDecoder::OggDecoder(std::span<const std::uint8_t> bytes) : m_Vorbis(Open(bytes), stb_vorbis_close)
{
    if (!m_Vorbis)
        throw std::runtime_error("not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(m_Vorbis.get());
    m_SampleRate = static_cast<int>(info.sample_rate);
    // Read asks stb_vorbis for this many channels, so callers have to size their buffers by it and
    // not by the file's own count.
    m_Channels = std::min(info.channels, 2);
}

std::int64_t OggDecoder::FrameCount()
{
    return stb_vorbis_stream_length_in_samples(m_Vorbis.get());
}

void OggDecoder::Seek(std::int64_t frame)
{
    if (frame == 0)
        stb_vorbis_seek_start(m_Vorbis.get());
    else
        stb_vorbis_seek(m_Vorbis.get(), static_cast<unsigned>(frame));
}

void OggDecoder::Read(std::span<std::int16_t> samples)
{
    // The size passed counts single samples but the result counts frames: 1500 stereo frames fill
    // 3000 samples, and the rest is silenced.
    const int frames = stb_vorbis_get_samples_short_interleaved(m_Vorbis.get(), m_Channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    std::ranges::fill(samples.subspan(static_cast<std::size_t>(frames * m_Channels)), 0);
}

}  // namespace Thalor::Engine
