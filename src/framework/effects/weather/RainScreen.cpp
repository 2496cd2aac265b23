/*
 * Covers the screen with a grid of one texture and shifts the whole grid a little each frame.
 * Update rebuilds the grid when the screen or PartSize has changed, then advances one shared
 * offset, which OnGui adds to each tile's centre.
 */
#include "framework/effects/weather/RainScreen.h"

#include "engine/imgui/Gui.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float SmallestTile = 4;  ///< Pixels.
constexpr int SpareTiles = 3;      ///< On each axis, so that the drift never bares an edge.

}  // namespace

void RainScreen::Update()
{
    if (Global::IsGamePaused)
        return;
    if (m_ScreenSizeChecker.IsChanged() || PartSize != m_PartSize)
        Rebuild();
    // Wrapping by a whole tile goes unseen, as the pattern repeats; the count test keeps a zero
    // m_Size out of the modulo.
    if (m_TileCount.x > 0)
        m_Offset = glm::mod(m_Offset + Vector2(Direction.x, -Direction.y) * (Speed * Time::Delta()), m_Size);
}

void RainScreen::Rebuild()
{
    const Vector2 screen(m_ScreenSizeChecker.Width(), m_ScreenSizeChecker.Height());
    m_PartSize = PartSize;
    m_Size = PartSize * (screen.x + screen.y) / 2;
    // At 1920 by 1080 with PartSize 0.2 the side is 300 pixels, and 6.4 by 3.6 tiles become 9 by
    // 6.
    m_TileCount = m_Size >= SmallestTile ? glm::ivec2(screen / m_Size) + SpareTiles : glm::ivec2(0);
    m_Offset = {};
}

void RainScreen::OnGui()
{
    if (!RainTexture)
        return;
    for (int column = 0; column < m_TileCount.x; ++column)
        for (int row = 0; row < m_TileCount.y; ++row)
            DrawTile(m_Size * Vector2(column - 1, row - 1) + m_Offset);
}

void RainScreen::DrawTile(Vector2 centre) const
{
    const Affine2 upright = Gui::GetTransform();
    if (UseRotation)
        Gui::RotateAround(Rotation, centre);
    Gui::DrawTexture(Rect::FromCorners(centre - m_Size / 2, centre + m_Size / 2), RainTexture);
    Gui::SetTransform(upright);
}

}  // namespace Thalor::Framework::Effects
