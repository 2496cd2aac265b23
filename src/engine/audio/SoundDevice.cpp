#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace Thalor::Engine {

namespace {

/// About 12 ms: short enough that a shot sounds with its flash.
constexpr Uint16 BufferFrames = 512;

/// Not tried after the first driver fails: those that play to no one, and sndio, which on Linux reaches the card
/// through the same library as SDL's own ALSA driver and writes its failure straight to the terminal.
constexpr std::array<std::string_view, 3> NotTried{"disk", "dummy", "sndio"};

/// The thread that opens the device, whose log may hear the sound library. SDL also asks it from a thread of its own.
std::thread::id g_OpeningThread;

/// The sound library of Linux reports each step of a failed search for a card on the terminal, by itself, which on a
/// machine without one is a dozen lines before the game has begun. Those reports go to the verbose log instead.
void HearSoundLibrary(const char* file, int line, const char* function, int error, const char* format, ...)
{
    if (std::this_thread::get_id() != g_OpeningThread)
        return;
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {} ({}:{} {}, error {})", message.data(), file ? file : "", line, function ? function : "", error);
}

void QuietSoundLibrary()
{
    g_OpeningThread = std::this_thread::get_id();
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Kept loaded for the rest of the run, as the handler must outlive every use of the library.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&HearSoundLibrary);
}

bool IsDriverChosen()
{
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    return chosen && *chosen;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Mixer& mixer, int sampleRate, int channels)
{
    auto device = std::make_unique<SoundDevice>(mixer);
    if (device->Start(sampleRate, channels))
        return device;
    // Said once on the terminal; the device is opened again whenever the output's format changes.
    static bool hasTold = false;
    if (!std::exchange(hasTold, true))
        Log::Warning("No sound output was found: the game plays without sound.");
    Log::Info("No sound device, playing silently: {}", SDL_GetError());
    return nullptr;
}

bool SoundDevice::Start(int sampleRate, int channels)
{
    QuietSoundLibrary();
    m_HasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_HasDriver)
        return false;
    if (OpenDevice(sampleRate, channels) || IsDriverChosen())
        return m_Device != 0;

    // SDL settles on the first driver that starts, even when it then finds no device: a machine whose sound server
    // is not running may still have another way to its speakers.
    const std::string first = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string_view driver = SDL_GetAudioDriver(i);
        if (driver == first || std::ranges::find(NotTried, driver) != NotTried.end())
            continue;
        if (SDL_AudioInit(driver.data()) == 0 && OpenDevice(sampleRate, channels))
            return true;
    }
    return false;
}

bool SoundDevice::OpenDevice(int sampleRate, int channels)
{
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = BufferFrames;
    wanted.userdata = this;
    wanted.callback = [](void* device, Uint8* bytes, int size) {
        static_cast<SoundDevice*>(device)->Fill(bytes, size);
    };

    if (!m_Converter)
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
