#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Thalor::Engine {

/// A sound, mono or stereo, that never changes. A short one is decoded when it is loaded; a long one stays compressed
/// and is decoded while it plays.
class AudioClip {
public:
    /// For Assets::Load: reads an Ogg Vorbis file. A missing or damaged one is logged and gives a moment of silence.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    /// From the bytes of an Ogg Vorbis file; throws when they are not one.
    AudioClip(std::string name, std::vector<std::uint8_t> ogg);
    /// From interleaved samples.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& Name() const { return m_Name; }
    /// Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(m_FrameCount) / m_SampleRate); }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    std::int64_t FrameCount() const { return m_FrameCount; }

    bool IsStreamed() const { return !m_Ogg.empty(); }
    /// Of a streamed clip.
    std::span<const std::uint8_t> Ogg() const { return m_Ogg; }
    /// Of a clip that is not streamed.
    std::span<const std::int16_t> Samples() const { return m_Samples; }

private:
    std::string m_Name;
    int m_SampleRate = 0;
    int m_Channels = 0;
    std::int64_t m_FrameCount = 0;
    std::vector<std::uint8_t> m_Ogg;
    std::vector<std::int16_t> m_Samples;
};

/// Variants of one sound.
using AudioClips = std::vector<std::shared_ptr<AudioClip>>;

}  // namespace Thalor::Engine
