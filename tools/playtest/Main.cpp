#include "app/Boot.h"
#include "app/CommandLine.h"
#include "common/ResultLine.h"
#include "engine/core/Calendar.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/time/UniversalTime.h"
#include "game/core/profile/SaveGame.h"
#include "game/startup/HeldStoreWait.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"
#include "playtest/SoundCapture.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <thread>

namespace Thalor::Playtest {
namespace {

constexpr double FrameTime = 1.0 / 60;
/// Seconds that another program may hold the store before the run is failed.
constexpr double LongestHold = 600;

struct Setup {
    RunOptions Options{.VirtualFrameTime = FrameTime};
    uint64_t Seed = 1;
    std::string Language;  ///< Empty for the one that the data folder remembers.
    std::filesystem::path Pictures;
    int DrawEvery = 0;            ///< 0 to draw only the screenshots.
    std::filesystem::path Sound;  ///< Where the mix goes; empty for nowhere.
    double Linger = 0;
};

/// Every run begins at the same hour, so that it can be repeated.
void SetCalendar()
{
    Calendar::Set({2025, 6, 1, 12});
}

/// Time must not run backwards for a profile that has been played before.
void CatchUpWithSave()
{
    const Framework::IO::DateTime& saved = *Game::SaveGame::MyInstance()->GetProfile().LastSaveDateTime;
    if (saved.IsCalendarDate() && saved.ToSystem() > Calendar::UtcNow())
        Calendar::Set(saved.ToSystem());
}

/// Waits for a store that another program holds as a player would, on the screen that says so, which is pictured. The
/// store may be read before the screen has gone, and the save is made only as it goes: what is waited for is the start
/// that follows it.
void AwaitHeldStore(Driver& driver)
{
    const auto isWaiting = [] { return Scenes::FindFirst<Game::HeldStoreWait>() != nullptr; };
    if (!isWaiting())
        return;
    driver.Screenshot("held-store");
    driver.WaitUntil(
        "the store that another program holds to be read, and the start to go on",
        [&] {
            // The other program lets go by the wall clock, which the virtual one would leave far behind.
            std::this_thread::sleep_for(std::chrono::duration<double>(0.1));
            return !isWaiting() && Game::SaveGame::MyInstance() != nullptr;
        },
        LongestHold);
}

/// Gives the number of screenshots so far.
int Play(Scenario& scenario, const Setup& setup, Report& report, SoundCapture* sound, int screenshotsBefore)
{
    Runtime runtime(setup.Options);
    SetCalendar();
    if (!setup.Language.empty())
        Framework::Localization::SetSavedLanguage(*Framework::LanguageOfCode(setup.Language));
    App::Boot();

    Driver driver(runtime, setup.Pictures, setup.DrawEvery, screenshotsBefore);
    driver.Linger = setup.Linger;
    report.Watch(driver);
    if (sound)
        sound->Watch(driver);
    try {
        AwaitHeldStore(driver);
        CatchUpWithSave();
        scenario.Play(driver, report);
    } catch (const std::exception& error) {
        report.Fail(error.what());
        if (!Application::IsQuitting())
            driver.Screenshot("failure");
    }
    return driver.ScreenshotCount();
}

/// Starts the game afresh, so that only what was really stored counts, and hands the loaded save to `use`.
void OpenSave(RunOptions options, const std::function<void()>& use)
{
    options.Output = Display::None;
    const Runtime runtime(options);
    SetCalendar();
    while (PrefsStore::Get().IsHeld())
        std::this_thread::sleep_for(std::chrono::duration<double>(0.1));
    App::StartServices();
    CatchUpWithSave();
    Framework::UniversalTime::Instance()->Sync(Calendar::UtcNow());
    Game::SaveGame::MyInstance()->LoadDatabase();
    use();
}

/// Between two sittings.
void Prepare(const RunOptions& options, Scenario& scenario, Report& report)
{
    try {
        OpenSave(options, [&scenario] {
            scenario.Prepare();
            Game::SaveGame::MyInstance()->Save();
        });
    } catch (const std::exception& error) {
        report.Fail(error.what());
    }
}

int Run(const std::string& name, Setup setup)
{
    const ResultLine results;
    // The player's own progress is never the default.
    const TempDir emptyFolder;
    if (setup.Options.DataDir.empty())
        setup.Options.DataDir = emptyFolder.Path();
    const bool draws = !setup.Pictures.empty() || setup.DrawEvery > 0;
    setup.Options.Output = draws ? Display::Offscreen : Display::None;
    if (!setup.Pictures.empty())
        std::filesystem::create_directories(setup.Pictures);
    setup.Options.Seed = setup.Seed;

    Report report;
    std::optional<SoundCapture> sound;
    if (!setup.Sound.empty())
        sound.emplace(setup.Sound);
    SoundCapture* const capture = sound ? &*sound : nullptr;
    Scenario& scenario = *Scenario::All().at(name).Script;
    for (int screenshots = Play(scenario, setup, report, capture, 0);
         report.HasPassed() && scenario.WantsAnotherSitting();) {
        Prepare(setup.Options, scenario, report);
        if (report.HasPassed())
            screenshots = Play(scenario, setup, report, capture, screenshots);
    }
    sound.reset();
    OpenSave(setup.Options, [&scenario, &report] {
        report.ReadSave();
        // The first failure tells the most.
        if (!report.HasPassed())
            return;
        try {
            scenario.CheckSave(report);
        } catch (const std::exception& error) {
            report.Fail(error.what());
        }
    });
    results.Print(report.ToJson(name, setup.Seed));
    return report.HasPassed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void AddOptions(CLI::App& parser, Setup& setup)
{
    parser.add_option("--seed", setup.Seed, "The same seed gives the same run")->type_name("N");
    parser.add_option("--lang", setup.Language, "The language to start in")
        ->check(CommandLine::Unnamed(CLI::IsMember({"en", "fa"})))
        ->type_name("en|fa");
    parser.add_option("--out", setup.Pictures, "Where screenshots go; without it or --draw-every nothing is drawn")
        ->type_name("DIR");
    parser.add_option("--draw-every", setup.DrawEvery, "Draw every Nth frame off screen, pictures or not")
        ->type_name("N")
        ->check(CommandLine::Positive());
    parser.add_option("--linger", setup.Linger, "Seconds to stay on each screen between battles, as a reader would")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--sound", setup.Sound, "Where to write what the player hears, with the screens beside it")
        ->type_name("FILE");
    parser.require_subcommand(1)->fallthrough();
    for (const auto& [name, entry] : Scenario::All()) {
        CLI::App& command = *parser.add_subcommand(name, entry.Summary)->group("Scenarios");
        for (const Scenario::Option& option : entry.Script->Options())
            command.add_option(option.Flag, *option.Value, option.Help)->check(CommandLine::Positive())->type_name("N");
        for (const Scenario::Choice& choice : entry.Script->Choices())
            command.add_option(choice.Flag, *choice.Value, choice.Help)
                ->check(CommandLine::Unnamed(CLI::IsMember(choice.Values)))
                ->type_name(fmt::format("{}", fmt::join(choice.Values, "|")));
    }
}

}  // namespace
}  // namespace Thalor::Playtest

int main(int argc, char** argv)
{
    using namespace Thalor;

    Playtest::Setup setup;
    CommandLine commandLine("Plays Thalor Defence as a player would, off screen and on a virtual clock.",
                            setup.Options);
    Playtest::AddOptions(commandLine.Parser(), setup);
    return commandLine.Run(
        argc, argv, [&] { return Playtest::Run(commandLine.Parser().get_subcommands().front()->get_name(), setup); });
}
