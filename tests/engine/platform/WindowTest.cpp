/*
 * Runs the engine with a real SDL window on the offscreen driver and checks how system events
 * reach the game: pause, focus, keys, mouse, resizing and quitting. A test pushes SDL events and
 * then runs frames, since an event waits in SDL's queue until a frame takes it out. The pause and
 * quit tests also write preferences under DataDir and slow the disk's syncs down, to see how long
 * the engine waits for them.
 */
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "support/EngineTest.h"
#include "support/SlowDisk.h"
#include "support/SlowSync.h"

#include <SDL.h>

#include <csignal>
#include <thread>

namespace Thalor {
namespace {

/// Writes down each application notice that it hears.
class Listener : public Component {
public:
    std::string Heard;

protected:
    void OnApplicationPause(bool paused) override { Heard += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { Heard += focused ? "focus " : "blur "; }
};

/// Writes down the keys that a menu listens to, in the frame in which each goes down.
class MenuKeys : public Component {
public:
    std::string Heard;

protected:
    void Update() override
    {
        if (Input::WentDown(Key::Escape))
            Heard += "escape ";
        if (Input::WentDown(Key::Menu))
            Heard += "menu ";
    }
};

/// A real window, on the driver that needs no display, fed with what the system would send.
class WindowTest : public EngineTest {
protected:
    // The base class is built before this constructor's body runs, so the driver is chosen while
    // the base's argument is worked out. Set in the body, it would come after the base was set up.
    WindowTest() : EngineTest(OffscreenWindow()) {}
    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    static Display OffscreenWindow()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return Display::Window;
    }

    // Only queues the event. SDL copies it, so the local may go out of scope; the engine hears of
    // it in the next RunFrames.
    static void Send(SDL_WindowEventID kind)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = uint8_t(kind);
        SDL_PushEvent(&event);
    }

    // Gives the key's going down and its coming up a frame each, so the press is over before the
    // next one starts.
    void Press(SDL_Scancode code)
    {
        for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = code;
            SDL_PushEvent(&event);
            RunFrames();
        }
    }
};

TEST_F(WindowTest, PauseAndFocusReachEveryComponentOnceAndAPauseFlushes)
{
    const Listener& listener = Spawn<Listener>();
    Prefs::SetInt("score", 7);
    const std::filesystem::path store = DataDir / "prefs.db";

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    RunFrames();
    EXPECT_FALSE(Application::HasFocus());
    // Losing focus alone flushes nothing: the store's file appears only with the minimize below.
    EXPECT_FALSE(Files::Exists(store));

    // Sent twice, yet the text expected below holds a single "pause".
    Send(SDL_WINDOWEVENT_MINIMIZED);
    Send(SDL_WINDOWEVENT_MINIMIZED);
    RunFrames();
    EXPECT_TRUE(Files::Exists(store) && PrefsStore::Get().IsStored("score"))
        << "a phone may end a paused game without warning";

    Send(SDL_WINDOWEVENT_RESTORED);
    RunFrames();
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunFrames();
    EXPECT_EQ(listener.Heard, "blur pause resume focus ");
    EXPECT_TRUE(Application::HasFocus());
}

TEST_F(WindowTest, APauseWaitsForAStalledDiskOnlySoLong)
{
    constexpr std::chrono::milliseconds Bound{300};
    PrefsStore& store = PrefsStore::Get();
    store.SetWaits({.Pause = Bound});
    SlowDisk disk;
    // The first value gets all the way to the disk before syncs are held, so only the change to 8
    // can stall.
    Prefs::SetInt("score", 7);
    Prefs::Flush();
    ASSERT_TRUE(store.Wait());

    disk.HoldSyncs();
    Prefs::SetInt("score", 8);
    Send(SDL_WINDOWEVENT_MINIMIZED);
    RunFrames();
    // Left alone, the disk lets a held sync through after some seconds: a pause that waited for it would find it gone.
    EXPECT_TRUE(disk.IsHolding()) << "The pause waited for the disk";
    EXPECT_EQ(Logs.Take(LogType::Warning, "put away without waiting"), 1);
    EXPECT_FALSE(store.IsStored("score"));

    // The disk finishes on its own, and a quit that follows leaves the change in the file.
    disk.LetSyncsThrough();
    Send(SDL_WINDOWEVENT_RESTORED);
    RunFrames();
    EndRun();
    const PrefsStore reopened(DataDir / "prefs.db");
    EXPECT_EQ(Prefs::GetInt("score"), 8);
}

TEST_F(WindowTest, ATerminationSignalWhileThePutAwayGameWaitsForAStalledDiskEndsTheRunWithinTheQuitsBoundOfIt)
{
    using Clock = std::chrono::steady_clock;
    SlowSync disk(std::chrono::seconds(20));
    Prefs::SetInt("score", 8);
    Send(SDL_WINDOWEVENT_MINIMIZED);
    Clock::time_point asked;
    // RunFrames below blocks this thread while the pause waits for the disk, so the signal has to
    // come from another one, a moment into that wait.
    std::thread terminate([&asked] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        asked = Clock::now();
        kill(getpid(), SIGTERM);
    });
    RunFrames();
    // The join orders the other thread's write of asked before the read of it below.
    terminate.join();
    RunFrames();
    EXPECT_TRUE(Application::IsQuitting());
    EndRun();
    // Time is counted from the signal, so what was left of the pause's own wait may not be added
    // to the quit's bound. The 300 ms are leeway.
    EXPECT_LT(Clock::now() - asked, WorkThread::EndBound + std::chrono::milliseconds(300));
    // A writer that the quit left behind can end only once its sync returns, so the disk is let go
    // before the wait for it.
    disk.LetThrough();
    EXPECT_TRUE(PrefsStore::AwaitWritersLeftBehind(std::chrono::seconds(10)));
}

TEST_F(WindowTest, TheShippedWaitsForTheDiskAreThoseThatAPlayerCanBear)
{
    // The tests give the store shorter waits; these are the ones that the game runs with.
    const PrefsStore::Waits& waits = PrefsStore::Get().GetWaits();
    EXPECT_EQ(waits.End, std::chrono::seconds(4));
    EXPECT_EQ(waits.Pause, std::chrono::seconds(2));
}

TEST_F(WindowTest, ThePhonesBackAndMenuKeysReachTheMenus)
{
    const MenuKeys& keys = Spawn<MenuKeys>();
    Press(SDL_SCANCODE_ESCAPE);
    // The phone's back key is heard as Escape, hence the second "escape" below.
    Press(SDL_SCANCODE_AC_BACK);
    Press(SDL_SCANCODE_MENU);
    EXPECT_EQ(keys.Heard, "escape escape menu ");
}

TEST_F(WindowTest, TheMouseModeThatTheGameAsksForReachesTheSystemAsTheWindowNextHearsIt)
{
    const auto isCursorShown = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; };
    const auto moveTo = [this](int x, int y, Vector2 by) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        // Assigning motion replaces the whole union member, so the type is named again here; left
        // out, it would become zero.
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y, .xrel = int(by.x), .yrel = int(by.y)};
        SDL_PushEvent(&event);
        RunFrames();
    };

    Input::SetCursorVisible(false);
    RunFrames();
    EXPECT_FALSE(isCursorShown());

    // The captured mouse is heard as moves; capturing it leaves the cursor as it was asked to be.
    Input::SetMouseCaptured(true);
    moveTo(100, 100, {4, 3});
    // SDL counts y downwards and the engine upwards, so a move of 3 down is heard as -3.
    EXPECT_EQ(Input::MouseDelta(), Vector2(4, -3));
    EXPECT_FALSE(isCursorShown());

    Input::SetMouseCaptured(false);
    Input::SetCursorVisible(true);
    moveTo(320, 180, {4, 3});
    // Positions are turned over too: 180 from the top of a window 720 high is 540 from the bottom.
    EXPECT_EQ(Input::MousePosition(), Vector2(320, 540));
    EXPECT_TRUE(isCursorShown());
}

TEST_F(WindowTest, AResizedWindowKeepsASixteenByNineView)
{
    // The view is the largest 16:9 rectangle, centred. At 1600x1200 the width allows 1600 * 9 / 16
    // = 900 rows, and the 300 left over split into 150 below and above. At 2000x720 the height
    // allows 1280 columns, which leaves 360 on each side.
    const struct {
        int Width, Height;
        Rect View;
    } cases[] = {
        {1600, 1200, {0, 150, 1600, 900}},
        {2000, 720, {360, 0, 1280, 720}},
        {1280, 800, {0, 40, 1280, 720}},
    };
    for (const auto& [width, height, view] : cases) {
        Screen::ResizeWindow(width, height);
        RunFrames();
        EXPECT_EQ(Screen::WindowSize(), Vector2(width, height));
        EXPECT_EQ(Screen::Viewport(), view) << width << "x" << height;
        EXPECT_EQ(Screen::Size(), view.Size());
    }
}

TEST_F(WindowTest, ClosingOrATerminationSignalEndsTheRunAndKeepsWhatWasSet)
{
    // Each way of ending stores its own value, 0 and then 1, so the second round cannot pass on
    // what the first left behind. The default of -1 would give away a lost key.
    for (const bool bySignal : {false, true}) {
        Prefs::SetInt("closed", bySignal);
        if (bySignal) {
            std::raise(SIGTERM);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        RunFrames();
        EXPECT_TRUE(Application::IsQuitting());

        Restart();
        EXPECT_FALSE(Application::IsQuitting());
        EXPECT_EQ(Prefs::GetInt("closed", -1), int(bySignal));
    }
}

}  // namespace
}  // namespace Thalor
