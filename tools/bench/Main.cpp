/*
 * Boots the game, runs one of three measurements and prints its figures as a line of JSON. By
 * default a SteadyBattle is warmed up and timed without drawing, then timed again with drawing if
 * that was asked for; both passes go on with the same battle and the same StateHash. The feed and
 * the logged-error measurements return before the battle is set up. Errors logged along the way
 * are counted by a hook and decide the exit code.
 */
#include "app/Boot.h"
#include "app/CommandLine.h"
#include "bench/AllocationCounter.h"
#include "bench/FeedLoad.h"
#include "bench/LoggedErrors.h"
#include "bench/Measure.h"
#include "bench/SteadyBattle.h"
#include "common/Memory.h"
#include "common/ResultLine.h"
#include "common/StateHash.h"
#include "engine/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TempDir.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"
#include "game/core/ActorManager.h"
#include "game/core/SceneNames.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace Thalor::Bench {
namespace {

using Json = nlohmann::ordered_json;
using Clock = Stopwatch::Clock;

constexpr double FrameTime = 1.0 / 60;
/// Drawn before any is measured, to compile the shaders and upload the meshes.
constexpr int UnmeasuredPictures = 3;

// The command line's values, with the defaults that hold where an option is not given. AddOptions
// binds the parser to these fields, and Run works on a copy.
struct Setup {
    RunOptions Options{.VirtualFrameTime = FrameTime};
    uint64_t Seed = 1;
    int Enemies = 40;
    int Frames = 600;
    int WarmUp = 20;
    int Quality = QualitySettings::DefaultLevel;
    bool Draw = false;
    bool Shadows = false;
    // Empty means that no picture is kept.
    std::filesystem::path Picture;
    bool Feeds = false;
    double FeedMegabytes = 16;
    std::string Feed;
    bool Errors = false;
};

/// The largest reply that the game takes, less a little.
size_t FeedBytes(double megabytes)
{
    // 16 megabytes become 16 * 1048576 = 16777216 bytes, unless the limit less 1024 is lower. A
    // fraction of a byte is dropped.
    return std::min(size_t(megabytes * double(1 << 20)), HttpOptions{}.SizeLimit - 1024);
}

/// What a run of frames cost.
struct Costs {
    explicit Costs(size_t frames)
        : Wall(frames), Thread(frames), Process(frames), DrawCalls(frames), Triangles(frames), Allocations(frames)
    {}

    Samples Wall, Thread, Process;
    Samples DrawCalls, Triangles;
    Samples Allocations;        ///< Of the frames in which no enemy started.
    double ResidentBefore = 0;  ///< Megabytes, with room for the samples already taken.
};

/// Where the gun pointed and every enemy stood, frame by frame.
void Record(StateHash& state)
{
    // The order of these calls is part of the hash: the same values added in another order are
    // another sequence. Time comes first, then the camera if there is one, then the enemies in the
    // order of the list.
    state.Add(Time::Now());
    if (const Camera* camera = Camera::Main())
        state.Add(camera->GetTransform().Forward());
    for (const Ref<Game::Actor>& enemy : Game::ActorManager::AliveEnemies())
        state.Add(enemy->GetTransform().Position());
}

// Runs the frames one by one and keeps their costs apart. A caller that only wants the battle to
// move on drops the result, but its frames still enter the state hash.
Costs RunFrames(Runtime& runtime, SteadyBattle& battle, int count, StateHash& state)
{
    Costs costs{size_t(count)};
    // Read after the samples have taken their room, and before the first frame.
    costs.ResidentBefore = ResidentMegabytes();
    for (int frame = 0; frame < count; ++frame) {
        // The player's hand is not the game's cost.
        battle.Aim();
        // Three clocks run over the same stretch, from the release of an enemy to the end of the
        // drawing.
        const Stopwatch wall(Clock::Wall), thread(Clock::Thread), process(Clock::Process);
        const AllocationCounter counter;
        const bool hasSpawned = battle.Reinforce();
        runtime.RunFrame();
        Graphics::Finish();
        // Read before the figures are stored and the state is recorded, so that the bench's own
        // work stays out of the count.
        const uint64_t allocations = counter.Count();

        costs.Wall.Add(wall.Elapsed());
        costs.Thread.Add(thread.Elapsed());
        costs.Process.Add(process.Elapsed());
        costs.DrawCalls.Add(Graphics::Stats().DrawCalls);
        costs.Triangles.Add(Graphics::Stats().Triangles);
        // A release allocates for the new enemy, which would blur the figure for an ordinary
        // frame. If an enemy started in every frame, there are no samples and the mean is 0.
        if (!hasSpawned)
            costs.Allocations.Add(double(allocations));
        Record(state);
    }
    return costs;
}

/// Runs frames as a display would pace them until the splash screens have led on to the next scene, and a few more:
/// the frame that builds that scene, which loads its sounds and pictures, would otherwise fall among those measured.
void AwaitStartUp(Runtime& runtime)
{
    constexpr auto FrameLength = std::chrono::milliseconds(16);
    constexpr int FramesAfter = 10;
    // Real time, so the wait ends even if the game's own clock does not move on. With 16
    // milliseconds slept after each frame, at most about 3750 frames fit into the 60 seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Scenes::Active().Name() == Game::SceneNames::Splash && std::chrono::steady_clock::now() < giveUp) {
        runtime.RunFrame();
        std::this_thread::sleep_for(FrameLength);
    }
    // The loop also ends when the time is up, so the scene has to be looked at once more.
    if (Scenes::Active().Name() == Game::SceneNames::Splash)
        throw std::runtime_error("The splash screens never led on");
    for (int frame = 0; frame < FramesAfter; ++frame)
        runtime.RunFrame();
}

// Needs the booted game's settings. The fields are all set first, as the call at the end is what
// applies them.
void ChooseQuality(const Setup& setup)
{
    Framework::Settings& settings = Framework::Global::Instance()->GetSettings();
    settings.QualityLevel = setup.Quality;
    settings.Shadows = setup.Shadows ? ShadowQuality::All : ShadowQuality::Disable;
    settings.ApplyQualitySettings(true);
}

// Runs the warm-up and then the measured frames, and writes their figures into the line. Expects
// drawing to be suspended.
void MeasureSimulation(Runtime& runtime, SteadyBattle& battle, const Setup& setup, StateHash& state, Json& line)
{
    // 20 seconds at 1/60 second a frame give 1200 frames. Their costs are dropped, but the field
    // is filled by then. Rounding keeps a quotient just under a whole number from losing a frame.
    RunFrames(runtime, battle, Math::RoundToInt(setup.WarmUp / FrameTime), state);
    const Costs costs = RunFrames(runtime, battle, setup.Frames, state);
    // Enemies come and go all the while, so whatever they leave behind shows here.
    line["rss_growth_mb"] = Rounded(ResidentMegabytes() - costs.ResidentBefore);
    // The thread's processor time leaves out the time spent waiting, and work done on other
    // threads.
    line["sim_ms"] = Rounded(costs.Thread.Mean());
    line["sim_ms_p99"] = Rounded(costs.Thread.Quantile(0.99));
    line["allocs_per_frame"] = Rounded(costs.Allocations.Mean());
}

// Goes on with the battle where the simulation left it, so its frames show a field that is already
// full.
void MeasureDrawing(Runtime& runtime, SteadyBattle& battle, const Setup& setup, StateHash& state, Json& line)
{
    Screen::SuspendDrawing(false);
    // Dropped from the costs, though these frames too enter the state hash.
    RunFrames(runtime, battle, UnmeasuredPictures, state);
    const Costs costs = RunFrames(runtime, battle, setup.Frames, state);
    line["frame_ms"] = Rounded(costs.Wall.Median());
    line["frame_cpu_ms"] = Rounded(costs.Process.Median());
    line["frame_main_thread_ms"] = Rounded(costs.Thread.Median());
    // The median is one of the samples and not a mean of two, so a count stays whole.
    line["draw_calls"] = int(costs.DrawCalls.Median());
    line["triangles"] = int(costs.Triangles.Median());
    line["device"] = Graphics::DeviceName();
    // Reads back what the last measured frame drew.
    if (!setup.Picture.empty())
        Graphics::ReadScreen().SavePng(setup.Picture);
}

// The order of the locals matters, as they are destroyed in reverse: the runtime goes before the
// hook, the counter and the temporary folder that it may still use.
int Run(Setup setup)
{
    const ResultLine results;
    std::atomic<int> errors = 0;
    // Counts whatever is neither a plain message nor a warning. The counter is atomic, so that
    // messages logged on several threads at once are not lost.
    const Log::Hook errorCounter([&](LogType type, std::string_view, std::string_view) {
        errors += type != LogType::Log && type != LogType::Warning;
    });
    // The battle would write to the player's own progress.
    const TempDir emptyFolder;
    // A folder named on the command line is kept; only without one does the battle use the
    // temporary folder.
    if (setup.Options.DataDir.empty())
        setup.Options.DataDir = emptyFolder.Path();
    setup.Options.Output = setup.Draw ? Display::Offscreen : Display::None;
    setup.Options.Seed = setup.Seed;

    Runtime runtime(setup.Options);
    App::Boot();
    // The splash screen is loaded at the end of one frame, and shown in the next.
    runtime.RunFrame();
    runtime.RunFrame();
    Graphics::Finish();
    if (setup.Feeds) {
        // The managers read their local copies in their first frames.
        AwaitStartUp(runtime);
        // The size is cut to the limit here, before the feed is built.
        Json line = MeasureFeeds(runtime, FeedBytes(setup.FeedMegabytes), setup.Feed);
        line["errors"] = errors.load();
        results.Print(line.dump());
        return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (setup.Errors) {
        Json line = MeasureLoggedErrors(runtime, setup.Frames);
        // The errors logged on purpose went through the hook as well. With 600 frames and 602
        // errors counted, 2 are left, and those fail the run.
        line["errors"] = errors.load() - line["errors_logged"].get<int>();
        results.Print(line.dump());
        return line["errors"] == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Taken here, before the battle loads, so that it covers the launch, the boot and the first
    // two frames.
    Json line{{"enemies", setup.Enemies}, {"frames", setup.Frames}, {"first_frame_ms", int(MillisecondsSinceLaunch())}};

    // Drawing stays off until MeasureDrawing turns it on, which keeps its cost out of the
    // simulation's figures.
    Screen::SuspendDrawing(true);
    ChooseQuality(setup);
    SteadyBattle battle(runtime, setup.Enemies);
    StateHash state;
    MeasureSimulation(runtime, battle, setup, state, line);
    if (setup.Draw)
        MeasureDrawing(runtime, battle, setup, state, line);

    line["peak_rss_mb"] = int(PeakResidentMegabytes());
    line["alive"] = Game::ActorManager::EnemyAliveCount();
    line["shots"] = battle.Shots();
    line["kills"] = battle.Kills();
    line["errors"] = errors.load();
    // Added last, so that two runs with equal positions but different kills or shots still differ
    // in their hash.
    state.Add(battle.Kills());
    state.Add(battle.Shots());
    line["state_hash"] = state.ToString();
    results.Print(line.dump());
    // Checked after the line is printed, so its figures can still be read when the run fails.
    if (battle.Shots() == 0)
        throw std::runtime_error("The gun never fired");
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void AddOptions(CLI::App& parser, Setup& setup)
{
    // Must come before the options are added, since each takes over the defaults when it is made.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seed", setup.Seed, "The same seed gives the same battle")->type_name("N");
    const CLI::Validator positive = CommandLine::Positive();
    parser.add_option("--enemies", setup.Enemies, "How many are kept alive")->check(positive)->type_name("N");
    parser.add_option("--frames", setup.Frames, "How many are measured")->check(positive)->type_name("N");
    parser.add_option("--warm-up", setup.WarmUp, "Seconds of battle before that")->check(positive)->type_name("N");
    constexpr int HighestQuality = QualitySettings::LevelCount - 1;
    parser.add_option("--quality", setup.Quality, "The picture's quality level")
        ->check(CommandLine::Unnamed(CLI::Range(0, HighestQuality)))
        ->type_name(fmt::format("0..{}", HighestQuality));
    parser.add_flag("--shadows", setup.Shadows, "Switch on the sun's shadows");
    CLI::Option* draw = parser.add_flag("--draw", setup.Draw, "Then draw as many frames, off screen at 1280x720");
    // The parser refuses a picture without --draw, as the simulation alone leaves nothing to read
    // back.
    parser.add_option("--picture", setup.Picture, "Keep the last frame as a PNG")->type_name("FILE")->needs(draw);
    CLI::Option* feeds =
        parser.add_flag("--feeds", setup.Feeds, "Instead, hand every feed manager a feed of the largest reply");
    parser.add_option("--feed-mb", setup.FeedMegabytes, "A smaller feed, of so many megabytes")
        ->check(CLI::PositiveNumber)
        ->type_name("N")
        ->needs(feeds);
    parser.add_option("--feed", setup.Feed, "Only this manager's, as the line names it")
        ->type_name("NAME")
        ->needs(feeds);
    // Run looks at the feeds first and returns, so both flags together would leave the errors
    // unmeasured.
    parser
        .add_flag("--errors", setup.Errors,
                  "Instead, log an error in each of the frames, which the logger posts to a loopback server")
        ->excludes(feeds);
}

}  // namespace
}  // namespace Thalor::Bench

int main(int argc, char** argv)
{
    using namespace Thalor;

    // The parser writes into this object, so it must outlive the parse and the run.
    Bench::Setup setup;
    CommandLine commandLine("Measures a steady battle of Thalor Defence, and ends with one line of JSON.",
                            setup.Options);
    Bench::AddOptions(commandLine.Parser(), setup);
    // The lambda holds a reference, so Run copies the setup as it stands when called.
    return commandLine.Run(argc, argv, [&] { return Bench::Run(setup); });
}
