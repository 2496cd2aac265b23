/*
 * Forwards the game's view functions to the one Window, which holds all the state, so nothing is
 * cached here and a resize shows at the next call.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Window.h"

namespace Thalor::Engine::Screen {

int Width()
{
    return Window::Get().Resolution.x;
}

int Height()
{
    return Window::Get().Resolution.y;
}

Vector2 FlipY(Vector2 point)
{
    return {point.x, float(Height()) - point.y};
}

Rect FlipY(const Rect& rect)
{
    // At a height of 1080, a rectangle with Y 100 and height 50 has its upper edge at 150 and so
    // gets Y 930. Flipping again gives 100.
    return {rect.X, float(Height()) - rect.YMax(), rect.Width, rect.Height};
}

void SetResolution(int width, int height)
{
    Window::Get().Resolution = glm::max(glm::ivec2(width, height), 1);
}

Rect Viewport()
{
    return Window::Get().Viewport();
}

Vector2 WindowSize()
{
    return Window::Get().FrameBufferSize();
}

void ResizeWindow(int width, int height)
{
    Window::Get().Resize(width, height);
}

bool IsFullscreen()
{
    return Window::Get().IsFullscreen();
}

void SetFullscreen(bool fullscreen)
{
    Window::Get().SetFullscreen(fullscreen);
}

void SetVerticalSync(bool on)
{
    Window::Get().SetVerticalSync(on);
}

float Dpi()
{
    return Window::Get().Dpi();
}

int RefreshRate()
{
    return Window::Get().RefreshRate();
}

void SetKeptAwake(bool awake)
{
    Window::Get().SetKeptAwake(awake);
}

bool HasGraphics()
{
    // Find may give null, so this can be asked with no window; IsDrawing relies on that before it
    // calls Get.
    const Window* window = Window::Find();
    return window && window->HasGraphics();
}

bool IsDrawing()
{
    return HasGraphics() && !Window::Get().IsDrawingSuspended;
}

void SuspendDrawing(bool suspended)
{
    Window::Get().IsDrawingSuspended = suspended;
}

}  // namespace Thalor::Engine::Screen
