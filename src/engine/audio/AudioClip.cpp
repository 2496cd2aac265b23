/*
 * Loads a sound and settles, by its decoded size, whether it is held as samples or as compressed
 * bytes. The constructors leave just one of the two buffers filled, and IsStreamed tells which by
 * looking at the compressed one.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggDecoder.h"
#include "engine/audio/StereoFrame.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Thalor::Engine {

namespace {

/// Five seconds of stereo, or ten of mono: under a megabyte once decoded.
constexpr std::int64_t MaxDecodedSamples = 10 * MixRate;
/// A voice counts its position in 32 bits of frames.
constexpr std::int64_t MaxFrames = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t StandInFrames = MixRate / 10;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    try {
        return std::make_shared<AudioClip>(file.stem().string(), Files::ReadBytes(file));
    } catch (const std::exception& error) {
        Log::Error("Cannot load the sound {}: {}", file.string(), error.what());
        return std::make_shared<AudioClip>(file.stem().string(), MixRate, 1, std::vector<std::int16_t>(StandInFrames));
    }
}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> ogg) : m_Name(std::move(name))
{
    OggDecoder decoder(ogg);
    m_SampleRate = decoder.SampleRate();
    m_Channels = decoder.Channels();
    m_FrameCount = decoder.FrameCount();
    if (m_SampleRate <= 0 || m_FrameCount <= 0 || m_FrameCount > MaxFrames)
        throw std::runtime_error("the file is cut short or empty");

    // The limit counts samples over all channels: at MixRate, six seconds of stereo make 12 *
    // MixRate and stay compressed, while six seconds of mono are decoded.
    if (m_FrameCount * m_Channels > MaxDecodedSamples) {
        m_Ogg = std::move(ogg);
    } else {
        m_Samples.resize(static_cast<std::size_t>(m_FrameCount * m_Channels));
        decoder.Read(m_Samples);
    }
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_Channels(channels), m_Samples(std::move(samples))
{
    if (sampleRate <= 0 || channels < 1 || channels > 2 || std::ssize(m_Samples) < channels)
        throw std::invalid_argument("A clip needs a sample rate, one or two channels and at least one frame");
    // The division drops an incomplete last frame: five stereo samples make two frames.
    m_FrameCount = std::ssize(m_Samples) / channels;
}

}  // namespace Thalor::Engine
