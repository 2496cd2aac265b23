/*
 * Settles the paths of a run, claims its data folder and answers the Application functions from
 * the one ApplicationState. The paths are complete before the folder is claimed, and do not change
 * afterwards because Options is const.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/platform/ApplicationState.h"
#include "engine/tasks/WorkThread.h"

#include <fcntl.h>

namespace Thalor::Engine {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "thalor";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/thalor";
}

RunOptions WithPathsFilledIn(RunOptions options)
{
    if (options.DataDir.empty())
        options.DataDir = DefaultDataDir();
    if (options.AssetDir.empty())
        options.AssetDir = Application::InstallDir() / "assets";
    // Builds on AssetDir, so it has to come after that has been filled in.
    if (options.ConfigFile.empty())
        options.ConfigFile = options.AssetDir / "deployment.toml";
    // A relative folder is tied to the working directory of this moment: "save" started in /tmp
    // becomes /tmp/save.
    options.DataDir = fs::absolute(options.DataDir);
    return options;
}

}  // namespace

ApplicationState::ApplicationState(RunOptions options) : Options(WithPathsFilledIn(std::move(options)))
{
    ClaimDataDir();
}

// A folder that cannot be made or opened only costs the lock: the run goes on and HoldsDataDir()
// is false. A folder locked by someone else ends the construction with an exception.
void ApplicationState::ClaimDataDir()
{
    try {
        fs::create_directories(Options.DataDir);
        m_DataDirLock.emplace(Options.DataDir, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& error) {
        Log::Error("Progress cannot be saved: {}", error.what());
        return;
    }
    if (!m_DataDirLock->TryLock())
        throw std::runtime_error(fmt::format("Another copy of the game is using {}", Options.DataDir.string()));
}

const RunOptions& Application::Options()
{
    return ApplicationState::Get().Options;
}

fs::path Application::InstallDir()
{
    // Follows the running program itself, not the working directory: /opt/game/bin/thalor gives
    // /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string_view Application::Version()
{
    return THALOR_VERSION;
}

bool Application::HasFocus()
{
    return InputState::Get().HasFocus();
}

void Application::SetShortestFrame(double seconds)
{
    ApplicationState::Get().ShortestFrame = std::max(seconds, 0.0);
}

double Application::ShortestFrame()
{
    return ApplicationState::Get().ShortestFrame;
}

void Application::Quit()
{
    BeginQuit();
    ApplicationState::Get().IsQuitting = true;
}

void Application::BeginQuit()
{
    // Quit after BeginQuit passes a second, later deadline, so it is up to EndAllBy to hold to the
    // first.
    WorkThread::EndAllBy(WorkThread::Clock::now() + WorkThread::EndBound);
}

bool Application::IsQuitting()
{
    return ApplicationState::Get().IsQuitting;
}

}  // namespace Thalor::Engine
