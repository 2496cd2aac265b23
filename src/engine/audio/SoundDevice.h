#pragma once

#include <cstdint>
#include <memory>

struct _SDL_AudioStream;

namespace Thalor::Engine {

class Mixer;

/// The machine's sound output. While it lives, a thread of its own renders the mixer into it.
class SoundDevice {
public:
    /// Null, with the reason logged, when the machine has no output.
    static std::unique_ptr<SoundDevice> Open(Mixer& mixer, int sampleRate, int channels);

    explicit SoundDevice(Mixer& mixer) : m_Mixer(mixer) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    bool Start(int sampleRate, int channels);
    /// With the driver that SDL has started.
    bool OpenDevice(int sampleRate, int channels);
    void Fill(std::uint8_t* bytes, int size);

    Mixer& m_Mixer;
    bool m_HasDriver = false;
    std::uint32_t m_Device = 0;
    _SDL_AudioStream* m_Converter = nullptr;  ///< From the mix to the device's rate and speakers.
};

}  // namespace Thalor::Engine
