/*
 * Turns the fader's alpha into the size of a rectangular hole in the mask. A fade sets the centre
 * and full size, enables the component and starts the fader. Update then resizes the hole until
 * the fader stops, sets the final state and switches itself off.
 */
#include "framework/ui/HoleFadeScreen.h"

#include "engine/render/Camera.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::UI {
namespace {

/// Of a hole round `centre` that is sure to uncover the whole screen.
Vector2 FillSize(Vector2 centre, float aspectRatio)
{
    // Twice the distance from the centre to the farther edge, on each axis. On a screen 1920 wide
    // with the centre at x = 0 this is 3840. The size is then doubled again, so the screen is
    // already uncovered at half alpha.
    const Vector2 reach = Screen::Size() + 2.0f * glm::abs(centre - Screen::Size() / 2.0f);
    const float height = 2 * std::max(reach.x / aspectRatio, reach.y);
    return {aspectRatio * height, height};
}

}  // namespace

void HoleFadeScreen::FadeIn(Vector2 screenPosition)
{
    Begin(screenPosition, false);
    m_Fading->FadeIn(true);
}

void HoleFadeScreen::FadeOut(Vector2 screenPosition)
{
    Begin(screenPosition, true);
    m_Fading->FadeOut(true);
}

void HoleFadeScreen::FadeInWorldPosition(Vector3 worldPosition)
{
    if (const Camera* camera = Camera::Main())
        FadeIn(Vector2(camera->WorldToScreenPoint(worldPosition)));
}

void HoleFadeScreen::FadeOutWorldPosition(Vector3 worldPosition)
{
    if (const Camera* camera = Camera::Main())
        FadeOut(Vector2(camera->WorldToScreenPoint(worldPosition)));
}

void HoleFadeScreen::OnCreate()
{
    m_Fading = GetObject().Require<Fading>();
    m_Mask = GetObject().Require<RectMask>();
    m_Out = !m_Fading->FadeInOnAwake;
    m_HoleScreenPosition = Screen::Size() / 2.0f;
    m_FillSize = FillSize(m_HoleScreenPosition, AspectRatio);
}

void HoleFadeScreen::Update()
{
    if (Global::IsGamePaused)
        return;
    if (m_Fading->IsFading()) {
        // Alpha 1 closes the hole and alpha 0 opens it fully; at 0.25 it has three quarters of its
        // full size.
        const Vector2 half = m_FillSize * (1 - m_Fading->Alpha()) / 2.0f;
        return m_Mask->Mask(Rect::FromCorners(m_HoleScreenPosition - half, m_HoleScreenPosition + half));
    }
    // The last size drawn during the fade may fall short of the end, so the final state is set
    // outright.
    if (m_Out)
        m_Mask->Mask(Rect{});
    else
        m_Mask->Unmask();
    SetEnabled(false);
}

void HoleFadeScreen::Begin(Vector2 screenPosition, bool out)
{
    m_HoleScreenPosition = screenPosition;
    m_FillSize = FillSize(screenPosition, AspectRatio);
    m_Out = out;
    // Needed for each fade, since Update disables the component when one ends.
    SetEnabled(true);
}

}  // namespace Thalor::Framework::UI
