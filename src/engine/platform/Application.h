#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Thalor::Engine {

enum class Display : uint8_t {
    None,       ///< No window and no GL context.
    Offscreen,  ///< A GL context that nobody sees.
    Window,
};

/// How one run of the engine is set up.
struct RunOptions {
    std::filesystem::path DataDir;     ///< Made if need be. Empty for $XDG_DATA_HOME/thalor.
    std::filesystem::path AssetDir;    ///< Empty for the assets that the build belongs to.
    std::filesystem::path ConfigFile;  ///< Empty for the packaged "deployment.toml".
    std::string Title = "Thalor Defence";
    std::string Identifier = "com.thalor.defence";  ///< The package name that the markets know.

    Display Output = Display::None;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool UseSoundDevice = false;

    /// Above 0, every frame is this many seconds long and frames run as fast as they can.
    double VirtualFrameTime = 0;
    std::optional<uint64_t> Seed;  ///< None for a different game every time.
    bool Developer = false;        ///< Opens the developer screens.
};

namespace Application {

/// With its empty paths filled in. Throws std::logic_error outside a run.
const RunOptions& Options();
inline const std::filesystem::path& DataDir()
{
    return Options().DataDir;
}

/// The folder above the one that the program is in.
std::filesystem::path InstallDir();
std::string_view Version();
bool HasFocus();
/// Holds every frame to at least so many seconds of real time, for a screen that stands still and needs only a few
/// frames a second to answer its keys and the window. 0 gives the engine's own, which leaves the processor alone too.
void SetShortestFrame(double seconds);
double ShortestFrame();
/// The run ends after this frame. The quit's bound (WorkThread::EndBound), within which the threads that write for the
/// game end or are left to finish alone, runs from the first call of this or of BeginQuit.
void Quit();
/// The player has asked to quit, and the run ends soon, after a fade: the quit's bound runs from now.
void BeginQuit();
bool IsQuitting();

}  // namespace Application
}  // namespace Thalor::Engine
