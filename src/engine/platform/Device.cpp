/*
 * Describes the machine to the game, keeps an id for it in the data folder, and passes vibration
 * and links on to the system. Vibrate and OpenUrl also raise an event, so listeners learn of them
 * even where no window exists.
 */
#include "engine/platform/Device.h"

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Leftovers.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace Thalor::Engine::Device {
namespace {

constexpr size_t IdBytes = 16;

RunWide<std::string> g_Id;

// A file that cannot be read counts as an empty one, which callers take as the sign to use
// something else.
std::string ReadLine(const std::filesystem::path& file)
{
    try {
        return std::string(Strings::Trim(Files::ReadText(file)));
    } catch (const std::system_error&) {
        return {};
    }
}

utsname SystemNames()
{
    // Zeroed first, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

bool IsOpenable(std::string_view url)
{
    constexpr std::array<std::string_view, 4> Schemes{"http://", "https://", "mailto:", "market://"};
    const std::string lower = Strings::ToLower(url);
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

constexpr std::string_view IdFileName = "device-id";
const Leftovers::Owned s_IdFile({.Files = {std::string(IdFileName)}});

}  // namespace

std::string Id()
{
    const std::filesystem::path file = Application::DataDir() / IdFileName;
    if (g_Id->empty())
        g_Id = ReadLine(file);
    // 16 bytes make 32 hex digits. A missing, empty or cut-off file fails this test and gets a new
    // id; only the length is checked, not the digits.
    if (g_Id->size() != 2 * IdBytes) {
        // The id serves at once, from memory; the file follows it.
        g_Id = Crypto::ToHex(Crypto::RandomBytes(IdBytes));
        FileWriter::Write(file, std::string(*g_Id));
    }
    return g_Id;
}

std::string Model()
{
    const std::string product = ReadLine("/sys/class/dmi/id/product_name");
    return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string OperatingSystem()
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

bool HasTouchScreen()
{
    // A touch pad is a touch device too, but one that moves a pointer.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    return false;
}

int MemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

int ProcessorCount()
{
    return SDL_GetCPUCount();
}

void Vibrate(float seconds)
{
    Window::Get().Rumble(seconds);
    Vibrated.Raise(seconds);
}

bool OpenUrl(std::string_view url)
{
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open \"{}\"", url);
        return false;
    }
    // Without a window nothing is handed to the system, yet the event is raised and the call
    // succeeds.
    if (Application::Options().Output == Display::Window && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Cannot open \"{}\": {}", url, SDL_GetError());
        return false;
    }
    UrlOpened.Raise(url);
    return true;
}

}  // namespace Thalor::Engine::Device
