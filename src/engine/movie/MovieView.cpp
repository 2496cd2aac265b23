/*
 * Draws a movie's latest picture centred on black, with an optional progress bar and close button,
 * and presents it at once. SetPicture stores the picture and its aspect, and Show can then be
 * called repeatedly as progress moves on. Layout is worked out from the screen size at each call,
 * so drawing and hit testing agree after a resize.
 */
#include "engine/movie/MovieView.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

namespace Thalor::Engine {
namespace {

// In screen heights.
constexpr float ButtonSize = 0.09f;
constexpr float ButtonMargin = 0.025f;
constexpr float BarHeight = 0.009f;

constexpr Color BarTrack{0, 0, 0, 0.45f};
constexpr Color BarFill{1, 1, 1, 0.9f};

// On a screen 1080 high the button is 97.2 wide and stays 27 away from the two edges with the
// largest coordinates.
Rect CloseButtonArea()
{
    const float size = ButtonSize * float(Screen::Height());
    const Vector2 corner = Screen::Size() - ButtonMargin * float(Screen::Height());
    return Rect::FromCorners(corner - size, corner);
}

/// A white cross on a smoked disc.
std::shared_ptr<Texture> MakeCloseIcon()
{
    constexpr int Size = 96;
    constexpr float Radius = Size / 2 - 1, ArmLength = 16, ArmRadius = 3.5f, DiscOpacity = 0.5f;

    Bitmap icon(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Taking absolute distances from the centre folds the icon into one quadrant, so a
            // single diagonal arm yields all four. The half addresses pixel centres.
            const Vector2 point = glm::abs(Vector2(x, y) + 0.5f - Size / 2.0f);
            const Vector2 onArm(std::min((point.x + point.y) / 2, ArmLength));
            // The clamp fades the edge over one pixel, which smooths it.
            const float cross = std::clamp(ArmRadius - glm::distance(point, onArm), 0.0f, 1.0f);
            const float disc = std::clamp(Radius - glm::length(point), 0.0f, 1.0f);
            icon.SetPixel(x, y, {cross, cross, cross, std::max(cross, disc * DiscOpacity)});
        }
    }
    return std::make_shared<Texture>(std::move(icon));
}

}  // namespace

MovieView::MovieView(bool hasControls) : m_CloseIcon(hasControls ? MakeCloseIcon() : nullptr) {}

void MovieView::SetPicture(Bitmap picture, float aspect)
{
    // The texture is made with the first picture and refilled afterwards, not created anew for
    // each one.
    if (m_Picture)
        m_Picture->SetPixels(std::move(picture));
    else
        m_Picture = std::make_shared<Texture>(std::move(picture));
    m_Aspect = aspect;
}

void MovieView::Show(float progress) const
{
    const Vector2 screen = Screen::Size();
    Painter& painter = Graphics::Get().ScreenPainter();
    // The painter is shared, so a clip left by other drawing is lifted for the movie and put back
    // at the end.
    const std::optional<Rect> clip = painter.Clip();
    painter.SetClip(std::nullopt);

    painter.Draw(nullptr, Rect::FromCorners({}, screen), Color::Black);
    if (m_Picture)
        painter.Draw(m_Picture, PictureArea());
    if (m_CloseIcon) {
        painter.Draw(nullptr, Rect{0, 0, screen.x, BarHeight * screen.y}, BarTrack);
        painter.Draw(nullptr, Rect{0, 0, progress * screen.x, BarHeight * screen.y}, BarFill);
        painter.Draw(m_CloseIcon, CloseButtonArea());
    }

    Graphics::Get().Present();
    Window::Get().Present();
    painter.SetClip(clip);
}

bool MovieView::IsOnCloseButton(Vector2 position) const
{
    return m_CloseIcon && CloseButtonArea().Contains(position);
}

// On 1920 by 1080, an aspect of 2.4 gives 1920 by 800 with bars of 140 above and below; 4:3 gives
// 1440 by 1080 with bars at the sides.
Rect MovieView::PictureArea() const
{
    const Vector2 screen = Screen::Size();
    const float width = std::min(screen.x, screen.y * m_Aspect);
    const Vector2 size(width, width / m_Aspect);
    return Rect::FromCorners((screen - size) / 2.0f, (screen + size) / 2.0f);
}

}  // namespace Thalor::Engine
