#pragma once

#include "engine/Runtime.h"
#include "engine/core/Calendar.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/TempDir.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Thalor {

/// A run of the engine at 60 virtual frames a second, with a fixed seed, a calendar that starts at noon on
/// 1 June 2025 and an empty data folder. The test fails if an error or exception is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    /// Pass Display::Offscreen for a GL context.
    explicit EngineTest(Display output = Display::None);
    ~EngineTest() override;

    /// Ends the run and begins another with `Options`, on the same data folder.
    void Restart();
    /// Ends the run, for a test that changes the data folder between two runs. Restart begins the next.
    void EndRun();
    /// The same, with the calendar moved on by `absence` from where it stood.
    void RestartLater(TimeSpan absence);

    void RunFrames(int count = 1);
    /// Real seconds of the virtual clock.
    void RunSeconds(double seconds);
    /// Runs and draws `frames` frames, even while drawing is suspended, and returns the last as it was shown. Drawing
    /// is then left as it was, so that a run which looks at few of its frames pays only for those. Black with no GL
    /// context.
    Bitmap Snapshot(int frames = 1);
    /// Runs frames until the condition holds; false when it does not within so many virtual seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same for work outside the frame loop (a server, a thread): it sleeps between frames, and gives up by the
    /// wall clock.
    bool AwaitUntil(const std::function<bool()>& condition, double wallSeconds = 20);

    /// Presses and releases the left mouse button there, and runs the frames that it takes.
    void Click(Vector2 position);
    void Tap(Key key);
    /// Presses the left mouse button at `from`, moves to `to` and lets go, with a frame after each step.
    void Drag(Vector2 from, Vector2 to);
    /// Injects the events one at a time, with a frame after each.
    void Send(std::initializer_list<InputEvent> events);

    /// A new root with one T, whose fields `configure` sets before any step runs.
    template <class T, class Configure>
    T& Spawn(Configure&& configure)
    {
        return SceneObject::Create("Object").Add<T>(configure);
    }
    template <class T>
    T& Spawn()
    {
        return Spawn<T>([](T&) {});
    }

    /// A file of tests/data, as a path that Assets::Load takes too.
    static std::string TestData(std::string_view name);
    /// Where a test leaves a picture for people to look at: build/pictures/NAME.png.
    static std::filesystem::path PicturePath(std::string_view name);

    TempDir DataDir;
    LogCapture Logs;
    RunOptions Options;

private:
    std::optional<Runtime> m_Runtime;
};

}  // namespace Thalor
