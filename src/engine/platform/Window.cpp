/*
 * Opens an SDL window with an OpenGL ES 3 context, on screen or off, or does without both, and
 * turns what SDL reports into the engine's input events, pauses and quits. PollEvents first
 * applies the mouse mode that the game asked for, then passes each SDL event to Handle, and last
 * takes up a quit that a termination signal left in a flag. FitView places the 16:9 view in the
 * frame buffer, and ToScreen maps mouse and finger positions through that same view, so the two
 * must agree. Native owns the SDL objects, and the order of its members decides the order in which
 * they are released.
 */
#include "engine/platform/Window.h"

#include "engine/core/Utf8.h"
#include "engine/input/TouchBridge.h"
#include "engine/platform/ApplicationState.h"
#include "engine/tasks/WorkThread.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace Thalor::Engine {
namespace {

constexpr float ViewAspect = 16.0f / 9;
constexpr int MinWidth = 640;
constexpr int MinHeight = 360;
// System fingers get the ids from 0 up to, but without, AimFinger, so none of them can take that
// id.
constexpr size_t MaxFingers = TouchBridge::AimFinger;
// Marks a free slot in m_SystemFingers.
constexpr int64_t NoFinger = std::numeric_limits<int64_t>::min();

// A deleter without state for SDL's release functions. unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Scan codes name places on the keyboard, so the controls stay where they are under a Persian layout.
Key KeyAt(SDL_Scancode code)
{
    // Maps Count neighbouring scan codes to as many neighbouring keys, so both enumerations must
    // run in the same order. SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A and gives the key 2 after
    // Key::A. Digit0 stands apart because SDL puts 0 after 9.
    struct Run {
        SDL_Scancode First;
        Key FirstKey;
        int Count = 1;
    };
    // clang-format off
    static constexpr Run Runs[] = {
        {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_1, Key::Digit1, 9}, {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_F1, Key::F1, 12}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash}, {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_GRAVE, Key::BackQuote}, {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter}, {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_INSERT, Key::Insert},
        {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RGUI, Key::RightCommand}, {SDL_SCANCODE_LGUI, Key::LeftCommand}, {SDL_SCANCODE_MENU, Key::Menu},
    };
    // clang-format on
    for (const Run& run : Runs)
        if (code >= run.First && code < run.First + run.Count)
            return Key(int(run.FirstKey) + code - run.First);
    // InjectKey drops this, so a key that the table lacks causes no event.
    return Key::None;
}

Key KeyOfButton(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
    }
}

// Key::None is dropped here, so callers may pass on whatever the lookups give.
void InjectKey(Key key, bool isDown, bool isRepeat = false)
{
    InputEvent event = isDown ? InputEvent::Press(key) : InputEvent::Release(key);
    event.IsRepeat = isRepeat;
    if (key != Key::None)
        Input::Inject(event);
}

/// A lost focus let go of everything. The system tells again of the keys that are still down, but not of the mouse's
/// buttons, which are still the presses that they were before.
void ReportHeldButtons()
{
    // Asks the system for the buttons as they are now, rather than SDL's own record, which is
    // built from the events this window received. SDL_BUTTON turns a number into its bit: the
    // right button, 3, tests bit value 4.
    const uint32_t buttons = SDL_GetGlobalMouseState(nullptr, nullptr);
    for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE})
        if ((buttons & SDL_BUTTON(button)) != 0)
            Input::Inject(InputEvent::StillHeld(KeyOfButton(button)));
}

// Must be called before any other SDL call that could replace the error text.
[[noreturn]] void Fail(std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

/// Set by a termination signal, and taken by the next look for the window's events.
std::atomic<bool> s_IsQuitAsked = false;
// A lock in the signal handler could wait forever for the very thread that it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

/// Turns the termination signals into a quit, whose bound runs from the signal: a frame may be in hand, such as one
/// that waits for the disk as the game is put away, and the quit's waits are cut to the same deadline.
class QuitSignals {
public:
    QuitSignals()
    {
        // The handlings found here are kept in m_Before, at the same index as their signal, for
        // the destructor to put back.
        struct sigaction action {};
        action.sa_handler = AskQuit;
        // As SDL's own: what the signal interrupts goes on.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (size_t at = 0; at < Signals.size(); ++at)
            sigaction(Signals[at], &action, &m_Before[at]);
    }
    ~QuitSignals()
    {
        for (size_t at = 0; at < Signals.size(); ++at)
            sigaction(Signals[at], &m_Before[at], nullptr);
        // Cleared only after the handlers are gone, so that no signal can set it again and quit a
        // later window at its first poll.
        s_IsQuitAsked = false;
    }
    // A copy would put the earlier handlings back twice.
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    static constexpr std::array Signals{SIGINT, SIGTERM};

    /// Only what a signal handler may do: read the clock and store atomically, without a lock.
    static void AskQuit(int)
    {
        // The deadline is set before the flag, so whoever sees the flag finds the deadline already
        // in force.
        WorkThread::EndAllBy(WorkThread::Clock::now() + WorkThread::EndBound);
        s_IsQuitAsked = true;
    }

    std::array<struct sigaction, Signals.size()> m_Before{};
};

// Keeps SDL's video running for as long as it lives. The hints are set before SDL starts, since
// the driver and the signal handling are settled at that point.
class VideoSystem {
public:
    explicit VideoSystem(Display output)
    {
        // Without these two hints SDL would also report a touch as a mouse event, or a mouse press
        // as a touch, and one press would be injected twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The window's own take the signals, as SDL's would, but mark when they came. Off screen nobody polls for a
        // quit, so a signal must end the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (output == Display::Window)
            m_Signals.emplace();
        // The override priority wins over a driver named in the environment. It also makes the
        // hint present for the check below, which therefore lets this driver pass.
        if (output == Display::Offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display");

        // With no display SDL falls back on a driver that shows nothing, which only an explicit choice may do.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // The hint is null only when neither the program nor the environment chose a driver, which
        // means that SDL fell back by itself.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor does not run when the constructor throws, so the subsystem is closed
            // by hand. m_Signals is a finished member and still restores the handlers.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    // Also ends the game controller subsystem that Window's constructor starts.
    ~VideoSystem() { SDL_Quit(); }

private:
    // Empty unless the output is a window. Members go after the destructor's body, so the handlers
    // stay in place until SDL has shut down.
    std::optional<QuitSignals> m_Signals;
};

}  // namespace

struct Window::Native {
    explicit Native(const RunOptions& options) : Video(options.Output)
    {
        // SDL reads these attributes when it creates the window and the context, so they must all
        // be set before that.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        // With high DPI allowed, the frame buffer may have more pixels than the window has points.
        // Code that measures must therefore choose between the two units.
        const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                               (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        Frame.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.Width, options.Height, flags));
        if (Frame)
            Context.reset(SDL_GL_CreateContext(Frame.get()));
        // Also catches a window that could not be made: no context is tried then, so SDL's error
        // still tells of the window.
        if (!Context)
            Fail("OpenGL ES 3 is not available");
    }

    /// `measure` gives points or pixels.
    Vector2 Size(void (*measure)(SDL_Window*, int*, int*)) const
    {
        glm::ivec2 size;
        measure(Frame.get(), &size.x, &size.y);
        // At least 1 each way, because HandleMouseMotion divides by it.
        return glm::max(size, 1);
    }

    // Members are released from last to first: controller, context, window, and only then SDL
    // itself. The same holds for those already made when the constructor throws.
    VideoSystem Video;
    std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>> Frame;
    std::unique_ptr<void, Releaser<SDL_GL_DeleteContext>> Context;
    std::unique_ptr<SDL_GameController, Releaser<SDL_GameControllerClose>> Controller;
};

// Without a native window the asked size stands in for the frame buffer, so the view and the
// resolution are valid either way.
Window::Window(const RunOptions& options) : m_Output(options.Output), m_SystemFingers(MaxFingers, NoFinger)
{
    if (m_Output != Display::None)
        m_Native = std::make_unique<Native>(options);
    FitView(m_Native ? m_Native->Size(SDL_GL_GetDrawableSize) : Vector2(options.Width, options.Height));

    if (IsOnScreen()) {
        SDL_SetWindowMinimumSize(m_Native->Frame.get(), MinWidth, MinHeight);
        // SDL reports controllers that are already plugged in as added too, so Handle opens them
        // like later ones.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        SetVerticalSync(true);
    }
}

// Defined here because unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::PollEvents()
{
    // Goes first, so that a capture the game has just asked for is in force before new motion is
    // read.
    ApplyMouseMode();
    for (SDL_Event event; IsOnScreen() && SDL_PollEvent(&event);)
        Handle(event);
    // The exchange takes the request and clears it in one step, so a signal that arrives in
    // between is not lost.
    if (s_IsQuitAsked.exchange(false))
        Application::Quit();
}

void Window::Present()
{
    if (IsOnScreen())
        SDL_GL_SwapWindow(m_Native->Frame.get());
}

// On screen the size is in points, and the view follows when SDL reports the new size. Elsewhere
// no events are read, so the view is fitted at once.
void Window::Resize(int width, int height)
{
    if (IsOnScreen())
        SDL_SetWindowSize(m_Native->Frame.get(), width, height);
    else
        FitView({width, height});
}

bool Window::IsFullscreen() const
{
    // SDL's desktop fullscreen flag contains this bit, so the test holds for the mode that
    // SetFullscreen sets.
    return IsOnScreen() && (SDL_GetWindowFlags(m_Native->Frame.get()) & SDL_WINDOW_FULLSCREEN);
}

void Window::SetFullscreen(bool fullscreen)
{
    if (IsOnScreen())
        SDL_SetWindowFullscreen(m_Native->Frame.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetVerticalSync(bool on)
{
    if (IsOnScreen())
        SDL_GL_SetSwapInterval(on ? 1 : 0);
}

float Window::Dpi() const
{
    // Stays 0 off screen. Of SDL's diagonal, horizontal and vertical values the horizontal one is
    // taken.
    float dpi = 0;
    if (IsOnScreen())
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Native->Frame.get()), nullptr, &dpi, nullptr);
    return dpi;
}

int Window::RefreshRate() const
{
    // Zeroed, so that off screen the rate is 0, which is also SDL's value for an unknown rate.
    SDL_DisplayMode mode{};
    if (IsOnScreen())
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Native->Frame.get()), &mode);
    return mode.refresh_rate;
}

void Window::SetKeptAwake(bool awake)
{
    if (IsOnScreen())
        (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Window::SetIcon(int width, int height, const uint8_t* rgba)
{
    if (!IsOnScreen())
        return;
    // The surface borrows the caller's pixels, four bytes each in rows without padding, and only
    // reads them. SDL copies the icon, so both may go after the call.
    const std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(m_Native->Frame.get(), icon.get());
}

void Window::ApplyMouseMode()
{
    const bool captured = Input::IsMouseCaptured();
    const bool visible = Input::IsCursorVisible();
    // SDL is called only when something changed, as this runs at every poll. Off screen the
    // remembered mode is left alone.
    if (!IsOnScreen() || (captured == m_IsMouseCaptured && visible == m_IsCursorVisible))
        return;
    m_IsMouseCaptured = captured;
    m_IsCursorVisible = visible;
    SDL_SetRelativeMouseMode(SDL_bool(captured));
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Rumble(float seconds)
{
    constexpr uint16_t Strength = 0xA000;
    // The time is in milliseconds: 0.25 seconds gives 250. A negative time becomes 0, since the
    // unsigned cast would turn it into many days.
    if (m_Native && m_Native->Controller)
        SDL_GameControllerRumble(m_Native->Controller.get(), Strength, Strength,
                                 uint32_t(std::max(0, Math::RoundToInt(seconds * 1000))));
}

void Window::FitView(Vector2 frameBufferSize)
{
    // At least 1 each way, which also keeps the rounded view from having a zero side that ToScreen
    // would divide by.
    m_FrameBufferSize = glm::max(frameBufferSize, 1.0f);
    // The width is limited by the window or by its height, whichever is tighter. A 1920 by 1200
    // buffer allows min(1920, 2133) = 1920, so the view is 1920 by 1080 with its corner at (0,
    // 60). At 2560 by 1080 it is 1920 wide with its corner at (320, 0).
    const float width = std::min(m_FrameBufferSize.x, m_FrameBufferSize.y * ViewAspect);
    const Vector2 size = glm::round(Vector2(width, width / ViewAspect));
    // Rounded down so that the view starts on a whole pixel even when the space left over is odd.
    const Vector2 corner = glm::floor((m_FrameBufferSize - size) / 2.0f);
    m_Viewport = Rect::FromCorners(corner, corner + size);
    // Replaces whatever Screen::SetResolution had set.
    Resolution = size;
}

Vector2 Window::ToScreen(Vector2 share) const
{
    // The share runs from 0 to 1 from the top left, while the view counts from the bottom. In a
    // 1920 by 1200 buffer, (0.5, 0.25) is pixel (960, 900), which is (960, 840) within the view.
    // At a resolution of 1280 by 720 that gives (640, 560). Nothing is clamped, so a point on the
    // black bars lies outside the screen's range.
    const Vector2 pixel = Vector2(share.x, 1 - share.y) * m_FrameBufferSize;
    return (pixel - m_Viewport.Min()) / m_Viewport.Size() * Vector2(Resolution);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    // Mobile systems send these instead of window events; they take the same path, so pausing is
    // decided in one place.
    case SDL_APP_WILLENTERBACKGROUND: return HandleWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    case SDL_APP_DIDENTERFOREGROUND: return HandleWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // For this event SDL gives a device index, which is what opening needs. The newest controller
    // replaces the one held before, which reset then closes.
    case SDL_CONTROLLERDEVICEADDED: return m_Native->Controller.reset(SDL_GameControllerOpen(event.cdevice.which));
    case SDL_KEYDOWN:
    case SDL_KEYUP: return InjectKey(KeyAt(event.key.keysym.scancode), event.key.state, event.key.repeat);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return InjectKey(KeyOfButton(event.button.button), event.button.state);
    case SDL_MOUSEWHEEL: return Input::Inject(InputEvent::Scroll(event.wheel.preciseY));
    case SDL_MOUSEMOTION: return HandleMouseMotion(event);
    case SDL_FINGERDOWN: return HandleFinger(InputEvent::Kind::FingerDown, event);
    case SDL_FINGERMOTION: return HandleFinger(InputEvent::Kind::FingerMove, event);
    case SDL_FINGERUP: return HandleFinger(InputEvent::Kind::FingerUp, event);
    case SDL_TEXTINPUT:
        // One event may carry several characters, and each is injected on its own.
        for (const char32_t character : Utf8::Decode(event.text.text))
            Input::Inject(InputEvent::Typed(character));
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    // SDL sends this for changes made by the program as well as by the user, so Resize and
    // SetFullscreen also end up here.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FitView(m_Native->Size(SDL_GL_GetDrawableSize));
    // The focus comes first, so that the held buttons are reported to an input that has it again.
    case SDL_WINDOWEVENT_FOCUS_GAINED: Input::Inject(InputEvent::Focus(true)); return ReportHeldButtons();
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Inject(InputEvent::Focus(false));
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Only minimizing pauses; the other two end the pause.
    case SDL_WINDOWEVENT_RESTORED: ApplicationState::Get().IsPaused = kind == SDL_WINDOWEVENT_MINIMIZED;
    }
}

void Window::HandleMouseMotion(const SDL_Event& event)
{
    const SDL_MouseMotionEvent& motion = event.motion;
    // A captured mouse has no position, only steps, whose y is negated because SDL counts down.
    // Otherwise the position is divided by the window's size in points, the unit SDL reports it
    // in, so the pixel density does not matter.
    if (Input::IsMouseCaptured())
        Input::Inject(InputEvent::MouseBy({motion.xrel, -motion.yrel}));
    else
        Input::Inject(InputEvent::MouseTo(ToScreen(Vector2(motion.x, motion.y) / m_Native->Size(SDL_GetWindowSize))));
}

void Window::HandleFinger(InputEvent::Kind kind, const SDL_Event& event)
{
    // The system's ids are arbitrary; ours are the lowest that are free.
    const bool isNew = kind == InputEvent::Kind::FingerDown;
    // A new finger looks for the first free slot, any other event for the slot that holds its id.
    // If system fingers 71 and 85 go down they become 0 and 1; once 71 lifts, the next finger gets
    // 0 while 85 stays 1. A finger that finds no free slot is ignored, and so are its later
    // events.
    const auto slot = std::ranges::find(m_SystemFingers, isNew ? NoFinger : event.tfinger.fingerId);
    if (slot == m_SystemFingers.end())
        return;
    *slot = kind == InputEvent::Kind::FingerUp ? NoFinger : event.tfinger.fingerId;
    // The slot's place is the id, so it still holds for the event that has just freed the slot.
    const int id = int(slot - m_SystemFingers.begin());
    Input::Inject(InputEvent::Finger(kind, id, ToScreen({event.tfinger.x, event.tfinger.y})));
}

}  // namespace Thalor::Engine
