#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Geometry.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <memory>

union SDL_Event;

namespace Thalor::Engine {

/// What stands behind the Screen functions: the window, its GL context and its event queue. With Display::None it is
/// only a size.
class Window : public FacilityOf<Window> {
public:
    explicit Window(const RunOptions& options);
    ~Window() override;

    /// Gives the system the mouse mode that the game last asked the input state for, then turns what the system has
    /// queued into input events, notices and a new size.
    void PollEvents();
    /// Shows the frame that was drawn.
    void Present();

    bool HasGraphics() const { return m_Native != nullptr; }
    /// A real window, as against one drawn off screen or none.
    bool IsOnScreen() const { return m_Output == Display::Window; }
    bool IsDrawingSuspended = false;

    Vector2 FrameBufferSize() const { return m_FrameBufferSize; }
    const Rect& Viewport() const { return m_Viewport; }
    glm::ivec2 Resolution{};

    void Resize(int width, int height);
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetVerticalSync(bool on);
    float Dpi() const;
    int RefreshRate() const;
    void SetKeptAwake(bool awake);
    /// `rgba` holds width x height pixels, top row first.
    void SetIcon(int width, int height, const uint8_t* rgba);
    void Rumble(float seconds);

private:
    struct Native;

    void ApplyMouseMode();
    void FitView(Vector2 frameBufferSize);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleFinger(InputEvent::Kind kind, const SDL_Event& event);
    /// `share` runs from (0, 0) at the window's top left to (1, 1).
    Vector2 ToScreen(Vector2 share) const;

    Display m_Output;
    std::unique_ptr<Native> m_Native;
    Vector2 m_FrameBufferSize;
    Rect m_Viewport;
    std::vector<int64_t> m_SystemFingers;  ///< By our finger id.
    // The mouse mode that the system has, which is its own as the window opens.
    bool m_IsMouseCaptured = false;
    bool m_IsCursorVisible = true;
};

}  // namespace Thalor::Engine
