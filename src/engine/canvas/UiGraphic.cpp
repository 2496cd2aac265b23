/*
 * Paints a graphic from back to front by calling the derived class's PaintShape repeatedly, with a
 * shifted area and another colour for the effects behind it.
 */
#include "engine/canvas/UiGraphic.h"

#include "engine/canvas/UiPainter.h"
#include "engine/render/Material.h"

namespace Thalor::Engine {

namespace {

Rect Moved(const Rect& area, Vector2 offset)
{
    return {area.X + offset.x, area.Y + offset.y, area.Width, area.Height};
}

}  // namespace

void UiGraphic::Paint(UiPainter& painter, const Rect& area) const
{
    const Engine::Color color = Color * StateTint * (Material ? Material->GetColor() : Engine::Color::White);
    // An effect keeps its own hue but fades with the graphic: a shadow alpha of 0.5 under a
    // graphic at 0.5 gives 0.25.
    const auto faded = [&](Engine::Color effect) { return effect.WithAlpha(effect.A * color.A); };

    if (const auto* shadow = GetEnabled<UiShadow>(GetObject())) {
        // This flag stays set on the painter, so it must be cleared before the outline and the
        // shape are drawn.
        painter.Silhouettes = true;
        PaintShape(painter, Moved(area, shadow->EffectDistance), faded(shadow->EffectColor));
        painter.Silhouettes = false;
    }
    if (const auto* outline = GetEnabled<UiOutline>(GetObject()))
        PaintOutline(painter, area, faded(outline->EffectColor), glm::abs(outline->EffectDistance));
    PaintShape(painter, area, color);
}

void UiGraphic::PaintOutline(UiPainter& painter, const Rect& area, Engine::Color color, Vector2 thickness) const
{
    // Four copies shifted diagonally: thickness {1, 2} draws at (-1, -2), (-1, 2), (1, -2) and (1,
    // 2).
    for (const float x : {-thickness.x, thickness.x})
        for (const float y : {-thickness.y, thickness.y})
            PaintShape(painter, Moved(area, {x, y}), color);
}

}  // namespace Thalor::Engine
