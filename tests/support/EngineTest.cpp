/*
 * Drives one engine runtime from a test and feeds it input. The constructor starts a run through
 * Restart, and the methods that run frames lead to RunFrames, which steps the runtime that
 * m_Runtime holds. EndRun leaves that empty, so Restart must come before the next frame.
 */
#include "support/EngineTest.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

#include <thread>

namespace Thalor {

EngineTest::EngineTest(Display output)
    : Options{.DataDir = DataDir.Path(), .Output = output, .VirtualFrameTime = FrameTime, .Seed = 1}
{
    Restart();
}

EngineTest::~EngineTest() = default;

void EngineTest::Restart()
{
    EndRun();
    m_Runtime.emplace(Options);
    Calendar::Set({2025, 6, 1, 12});
}

void EngineTest::EndRun()
{
    m_Runtime.reset();
}

void EngineTest::RestartLater(TimeSpan absence)
{
    // Read before Restart, which sets the calendar back to its starting noon and would lose the
    // time reached.
    const CalendarTime now = Calendar::UtcNow();
    Restart();
    Calendar::Set(now + absence);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        m_Runtime->RunFrame();
}

void EngineTest::RunSeconds(double seconds)
{
    // At 60 frames a second, 0.5 seconds come to 30 frames; a span under half a frame rounds to
    // none.
    RunFrames(Math::RoundToInt(seconds / Options.VirtualFrameTime));
}

Bitmap EngineTest::Snapshot(int frames)
{
    const bool suspended = !Screen::IsDrawing();
    Screen::SuspendDrawing(false);
    RunFrames(frames);
    Screen::SuspendDrawing(suspended);
    return Graphics::ReadScreen();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and after each one, so one that already holds
    // costs no frame.
    for (const double end = Time::RealNow() + seconds; !condition(); RunFrames())
        if (Time::RealNow() >= end)
            return false;
    return true;
}

bool EngineTest::AwaitUntil(const std::function<bool()>& condition, double wallSeconds)
{
    using namespace std::chrono;
    // Measured by the steady clock, since the virtual one moves by a fixed step for each frame,
    // however long the frame took.
    for (const auto end = steady_clock::now() + duration<double>(wallSeconds); !condition(); RunFrames()) {
        if (steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void EngineTest::Click(Vector2 position)
{
    Input::Inject(InputEvent::MouseTo(position));
    Tap(Key::MouseLeft);
}

void EngineTest::Tap(Key key)
{
    // Both events are injected before a frame runs, where Send puts a frame between them.
    Input::Inject(InputEvent::Press(key));
    Input::Inject(InputEvent::Release(key));
    RunFrames(2);
}

void EngineTest::Drag(Vector2 from, Vector2 to)
{
    Send({InputEvent::MouseTo(from), InputEvent::Press(Key::MouseLeft), InputEvent::MouseTo(to),
          InputEvent::Release(Key::MouseLeft)});
}

void EngineTest::Send(std::initializer_list<InputEvent> events)
{
    for (const InputEvent& event : events) {
        Input::Inject(event);
        RunFrames();
    }
}

std::string EngineTest::TestData(std::string_view name)
{
    return Application::InstallDir() / "test-data" / name;
}

std::filesystem::path EngineTest::PicturePath(std::string_view name)
{
    const std::filesystem::path folder = Application::InstallDir() / "pictures";
    std::filesystem::create_directories(folder);
    return folder / fmt::format("{}.png", name);
}

}  // namespace Thalor
