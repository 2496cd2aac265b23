#include "engine/Runtime.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Random.h"
#include "engine/imgui/GuiSystem.h"
#include "engine/input/InputState.h"
#include "engine/navigation/detail/Crowd.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationState.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Leftovers.h"
#include "engine/storage/PrefsStore.h"
#include "engine/tasks/BackgroundWorker.h"

#include <random>
#include <thread>

namespace Thalor::Engine {
namespace {

/// Where nothing waits for the display, frames are held to these lengths so that the game leaves the processor alone.
constexpr double ShortestFrame = 1.0 / 250;
constexpr double ShortestPausedFrame = 1.0 / 20;

}  // namespace

Runtime::Runtime(RunOptions options)
{
    if (ApplicationState::Find())
        throw std::logic_error("The engine is already running");

    // The ends of the run before shared a deadline; this run's own begins when it is asked to quit.
    WorkThread::ClearEndDeadline();
    Time::Driver::Reset(options.VirtualFrameTime);
    Random::Seed(options.Seed ? *options.Seed : std::random_device()());
    try {
        Install<ApplicationState>(std::move(options));
        InstallFacilities();
    } catch (...) {
        Application::BeginQuit();
        RemoveFacilities();
        WorkThread::ClearEndDeadline();
        throw;
    }
}

Runtime::~Runtime()
{
    // An end that nobody asked for, such as a test's or a failure's, is bound as a quit is, from now.
    Application::BeginQuit();
    World::Get().Broadcast(&Component::OnApplicationQuit);
    World::Get().Clear();
    RemoveFacilities();
    WorkThread::ClearEndDeadline();
}

template <class T, class... Args>
void Runtime::Install(Args&&... args)
{
    m_Facilities.push_back(std::make_unique<T>(std::forward<Args>(args)...));
}

void Runtime::InstallFacilities()
{
    const std::filesystem::path store = Application::DataDir() / "prefs.db";
    // Before the first writer, so that no file of this run can be taken for one that a kill left.
    if (ApplicationState::Get().HoldsDataDir())
        Leftovers::Remove(Application::DataDir(), store);

    Install<Window>(Application::Options());
    Install<PrefsStore>(store);
    Install<InputState>();
    Install<HttpClient>();
    // Before the world, so that every owner of their work is gone before they stop: the writer after the worker, so
    // that it writes what the world's last steps handed to it while the worker is still there.
    Install<BackgroundWorker>();
    Install<FileWriter>();
    Install<World>();

    // What moves
    Install<PhysicsWorld>();
    Install<Crowd>();
    Install<AnimationSystem>();

    // What is heard
    Install<AudioSystem>();

    // What is seen, from back to front
    Install<Graphics>();
    Install<CanvasSystem>();
    Install<GuiSystem>();

    // The outside world
    Install<Services>();
}

void Runtime::RemoveFacilities()
{
    RunState::ResetAll();
    while (!m_Facilities.empty())
        m_Facilities.pop_back();
    // A facility may have used run-wide state on its way out.
    RunState::ResetAll();
}

void Runtime::RunFrame()
{
    World& world = World::Get();

    Time::Driver::BeginFrame();
    Window::Get().PollEvents();
    InputState::Get().BeginFrame();
    SendApplicationNotices();

    while (Time::Driver::NextPhysicsStep()) {
        world.Run(Step::PhysicsUpdate);
        RunPhase(&Facility::StepPhysics, Time::PhysicsStep());
    }

    world.RunStarts();
    RunPhase(&Facility::BeforeUpdate);
    world.Run(Step::Update);
    world.Tasks().ResumeAfterUpdate();
    RunPhase(&Facility::Animate);

    // What was switched on during this frame starts before it is first drawn.
    world.RunStarts();
    world.Run(Step::LateUpdate);
    RunPhase(&Facility::AfterLateUpdate);

    RunPhase(&Facility::Draw);
    Log::Guard([] { Graphics::Get().Present(); });
    world.Tasks().ResumeAtEndOfFrame();
    Window::Get().Present();

    world.DestroyDoomed();
    world.ChangeScenes();
}

void Runtime::RunUntilQuit()
{
    while (!Application::IsQuitting()) {
        const double start = Time::RealNow();
        RunFrame();
        const double shortest =
            std::max(m_WasPaused ? ShortestPausedFrame : ShortestFrame, Application::ShortestFrame());
        const double spare = shortest - (Time::RealNow() - start);
        if (!Time::Driver::IsVirtual())
            std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
}

template <class... Args>
void Runtime::RunPhase(void (Facility::*phase)(Args...), Args... args)
{
    for (const auto& facility : m_Facilities)
        Log::Guard([&] { (facility.get()->*phase)(args...); });
}

void Runtime::SendApplicationNotices()
{
    const ApplicationState& state = ApplicationState::Get();
    const bool hasFocus = Application::HasFocus();
    if (std::exchange(m_HadFocus, hasFocus) != hasFocus)
        World::Get().Broadcast([&](Component& component) { component.OnApplicationFocus(m_HadFocus); });

    if (std::exchange(m_WasPaused, state.IsPaused) != state.IsPaused) {
        World::Get().Broadcast([&](Component& component) { component.OnApplicationPause(m_WasPaused); });
        // A phone may end a paused application without another word, so the pause waits for the disk, but only so
        // long: a stalled disk must not freeze the frame loop, nor keep the game from hearing that it is to end.
        PrefsStore& store = PrefsStore::Get();
        store.Flush();
        // Nor past the deadline of a quit asked already.
        const std::chrono::milliseconds longest = WorkThread::WithinDeadline(store.GetWaits().Pause);
        if (m_WasPaused && !store.Wait(longest) && store.IsWriting())
            Log::Warning("The disk has not taken the last changes to {} after {} s; the game is put away without "
                         "waiting for them, and the disk finishes the write on its own",
                         store.File().string(), std::chrono::duration<double>(longest).count());
    }
}

}  // namespace Thalor::Engine
