#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace Thalor::Engine {

namespace {

/// About 12 ms: short enough that a shot sounds with its flash.
constexpr Uint16 BufferFrames = 512;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Mixer& mixer, int sampleRate, int channels)
{
    auto device = std::make_unique<SoundDevice>(mixer);
    if (device->Start(sampleRate, channels))
        return device;
    Log::Info("No sound device, playing silently: {}", SDL_GetError());
    return nullptr;
}

bool SoundDevice::Start(int sampleRate, int channels)
{
    m_HasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_HasDriver)
        return false;

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = BufferFrames;
    wanted.userdata = this;
    wanted.callback = [](void* device, Uint8* bytes, int size) {
        static_cast<SoundDevice*>(device)->Fill(bytes, size);
    };

    m_Converter = SDL_NewAudioStream(AUDIO_F32SYS, 2, MixRate, wanted.format, wanted.channels, wanted.freq);
    m_Device = m_Converter ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (m_Device)
        SDL_PauseAudioDevice(m_Device, 0);
    return m_Device != 0;
}

SoundDevice::~SoundDevice()
{
    if (m_Device)
        SDL_CloseAudioDevice(m_Device);
    if (m_Converter)
        SDL_FreeAudioStream(m_Converter);
    if (m_HasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Fill(std::uint8_t* bytes, int size)
{
    std::array<StereoFrame, Voice::MaxBlockFrames> block;
    while (SDL_AudioStreamAvailable(m_Converter) < size) {
        m_Mixer.Render(block);
        if (SDL_AudioStreamPut(m_Converter, block.data(), sizeof block) != 0)
            break;
    }
    std::memset(bytes, 0, static_cast<std::size_t>(size));
    SDL_AudioStreamGet(m_Converter, bytes, size);
}

}  // namespace Thalor::Engine
