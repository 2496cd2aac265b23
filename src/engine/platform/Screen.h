#pragma once

#include "engine/core/Geometry.h"

/// The game's view: always 16:9, centred in the window. Positions on it start bottom left.
namespace Thalor::Engine::Screen {

/// In the pixels that the game draws and that input is reported in.
int Width();
int Height();
inline Vector2 Size()
{
    return {Width(), Height()};
}
/// The same point counted from the other edge: from the top with y down, as the GUI lays things out, or back again.
Vector2 FlipY(Vector2 point);
/// The same rectangle counted from the other edge; its bottom edge becomes its top.
Rect FlipY(const Rect& rect);
/// Makes the game draw this many pixels, stretched over the view, until the window is next resized.
void SetResolution(int width, int height);

/// Where the view lies in the window's frame buffer; the rest is black bars.
Rect Viewport();
/// The frame buffer's size.
Vector2 WindowSize();
void ResizeWindow(int width, int height);
bool IsFullscreen();
void SetFullscreen(bool fullscreen);
void SetVerticalSync(bool on);
/// Dots per inch, or 0 when it is unknown.
float Dpi();
/// In hertz, or 0 when it is unknown.
int RefreshRate();
/// Off leaves dimming and sleep to the system's own setting.
void SetKeptAwake(bool awake);

/// Whether there is a GL context. It is current on the main thread for the whole run.
bool HasGraphics();
/// Whether this frame is drawn: there is a context and drawing is not suspended.
bool IsDrawing();
/// Lets an off-screen run skip the frames that nobody looks at.
void SuspendDrawing(bool suspended);

}  // namespace Thalor::Engine::Screen
