#include "app/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tasks/WorkThread.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace Thalor {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr int MinSide = 64;
constexpr int MaxSide = 16384;

int Fail(const char* program, const std::exception& error, int exitCode)
{
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(program).filename().string(), error.what());
    return exitCode;
}

/// A thread that the end of the run left to a disk that does not answer goes on, with all that it holds, while the
/// process exits; the static destructors would free what it may still reach, the log among them, so the process then
/// ends without them, once what it printed is out. The files such a thread writes stay whole, old or new: each is
/// renamed into place only once it is written.
int EndProcess(int exitCode)
{
    if (Engine::WorkThread::AwaitLeftBehind(std::chrono::milliseconds(0)))
        return exitCode;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace

CLI::Validator CommandLine::Unnamed(const CLI::Validator& check)
{
    return check.description("");
}

CLI::Validator CommandLine::Positive()
{
    return CLI::Validator(
        [](const std::string& text) {
            const std::optional<int> number = Strings::Parse<int>(text);
            return number && *number > 0 ? std::string() : fmt::format("\"{}\" is not a whole number above 0", text);
        },
        "");
}

CommandLine::CommandLine(std::string description, RunOptions& options)
    : m_Parser(std::make_unique<CLI::App>(std::move(description))), m_Options(options)
{
    m_Parser->set_version_flag("--version", fmt::format("{} {}", options.Title, Application::Version()));
    m_Parser->add_option("--data-dir", options.DataDir, "Where progress and settings are kept")->type_name("DIR");
    m_Parser->add_option("--config", options.ConfigFile, "Server addresses and secrets, in place of deployment.toml")
        ->check(Unnamed(CLI::ExistingFile))
        ->type_name("FILE");
    m_Parser->add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Print the whole log");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddWindowOptions()
{
    m_Parser
        ->add_option_function<std::string>("--size", std::bind_front(&CommandLine::SetSize, this), "The window's size")
        ->type_name("WxH");
    m_Parser->add_flag("--fullscreen", m_Options.Fullscreen, "Fill the screen");
    m_Parser->add_flag("--developer", m_Options.Developer, "Open the developer screens");
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program)
{
    try {
        m_Parser->parse(argc, argv);
        return EndProcess(program());
    } catch (const CLI::Success& request) {
        return m_Parser->exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(argv[0], error, ExitUsage);
    } catch (const std::exception& error) {
        return EndProcess(Fail(argv[0], error, ExitFailure));
    }
}

void CommandLine::SetSize(const std::string& size)
{
    const std::vector<std::string> sides = Strings::Split(size, 'x');
    m_Options.Width = Strings::Parse<int>(sides.front()).value_or(0);
    m_Options.Height = Strings::Parse<int>(sides.back()).value_or(0);

    const auto [shorter, longer] = std::minmax(m_Options.Width, m_Options.Height);
    if (sides.size() != 2 || shorter < MinSide || longer > MaxSide)
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size such as 1280x720", size));
}

}  // namespace Thalor
