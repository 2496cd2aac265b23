/*
 * Draws a sprite or a plain rectangle by handing the painter an area and, for a partial fill, the
 * half-planes that bound the visible part. PaintShape settles the area and picks a path; both fill
 * paths set the painter's cuts, let PaintWhole draw the full picture and then clear the cuts. A
 * partial fill therefore crops the picture and never squeezes it.
 */
#include "engine/canvas/UiImage.h"

#include "engine/canvas/UiPainter.h"

namespace Thalor::Engine {

Vector2 UiImage::PreferredSize(float) const
{
    return Sprite ? Sprite->Size : Vector2(0);
}

void UiImage::PaintShape(UiPainter& painter, const Rect& area, Engine::Color color) const
{
    const Rect shown = PreserveAspect && Sprite ? FitAspect(area, Sprite->Size.x / Sprite->Size.y) : area;
    // A full fill needs no cuts, and an amount of 0 matches no branch, so nothing is drawn.
    if (Type != ImageType::Filled || m_FillAmount == 1)
        PaintWhole(painter, shown, color);
    else if (m_FillAmount > 0 && FillMethod == Engine::FillMethod::Radial)
        PaintRadialFill(painter, shown, color);
    else if (m_FillAmount > 0)
        PaintStraightFill(painter, shown, color);
}

void UiImage::PaintWhole(UiPainter& painter, const Rect& area, Engine::Color color) const
{
    if (!Sprite)
        painter.Fill(area, color);
    else if (Type == ImageType::Simple)
        painter.Fill(area, color, Sprite->Texture, Sprite->Uv);
    else if (Type == ImageType::Tiled)
        painter.DrawTiled(*Sprite, area, color);
    else
        painter.DrawSliced(*Sprite, area, color);
}

void UiImage::PaintStraightFill(UiPainter& painter, const Rect& area, Engine::Color color) const
{
    const Vector2 axis = FillMethod == Engine::FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
    // Only the component along the axis counts, since the normal is zero on the other. A quarter
    // of an area from 0 to 200 keeps 0 to 50 from the left, or 150 to 200 from the right.
    const Vector2 filled = area.Size() * m_FillAmount;
    const HalfPlane kept = FillOrigin == Engine::FillOrigin::Left ? HalfPlane{area.Min() + filled, -axis}
                                                                  : HalfPlane{area.Max() - filled, axis};
    painter.Cuts = {&kept, 1};
    PaintWhole(painter, area, color);
    // The span points at a local, so it must be cleared before returning.
    painter.Cuts = {};
}

/// A wedge wider than half a turn is not convex, so each half of the turn is cut out on its own.
void UiImage::PaintRadialFill(UiPainter& painter, const Rect& area, Engine::Color color) const
{
    const float sense = FillOrigin == Engine::FillOrigin::Clockwise ? 1.0f : -1.0f;
    const auto onwardsAt = [&](float turns) {
        const float angle = 2 * Math::Pi * turns;
        // The direction of travel round the centre after so many turns from the top. Clockwise it
        // is (1, 0) at 0, which keeps the right half.
        return Vector2(sense * std::cos(angle), -std::sin(angle));
    };
    for (float start = 0; start < m_FillAmount; start += 0.5f) {
        // An amount of 0.75 takes two passes: 0 to 0.5 keeps the right half, then 0.5 to 0.75
        // keeps the lower left quarter.
        const std::array wedge{HalfPlane{area.Center(), onwardsAt(start)},
                               HalfPlane{area.Center(), -onwardsAt(std::min(m_FillAmount, start + 0.5f))}};
        painter.Cuts = wedge;
        PaintWhole(painter, area, color);
    }
    painter.Cuts = {};
}

}  // namespace Thalor::Engine
