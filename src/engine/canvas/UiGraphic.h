#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/core/Color.h"

namespace Thalor::Engine {

class UiPainter;
class Material;

/// Something that a canvas draws in an element's rectangle, while it is enabled. An element has at most one.
class UiGraphic : public UiComponent {
public:
    Engine::Color Color = Engine::Color::White;
    std::shared_ptr<Engine::Material> Material;  ///< Optional; its colour multiplies the graphic's.
    bool RaycastTarget = true;                   ///< Whether it catches the pointer, even when it is transparent.

    /// Laid over Color by the widget that shows its state on this graphic.
    Engine::Color StateTint = Engine::Color::White;

    /// The size that layout groups give it when it is `width` wide.
    virtual Vector2 PreferredSize(float width) const = 0;

    /// Draws the shadow and the outline of the same object, then the graphic.
    void Paint(UiPainter& painter, const Rect& area) const;

protected:
    virtual void PaintShape(UiPainter& painter, const Rect& area, Engine::Color color) const = 0;
    /// Draws the shape grown by `thickness` on every side.
    virtual void PaintOutline(UiPainter& painter, const Rect& area, Engine::Color color, Vector2 thickness) const;
};

/// Draws the graphic of its object once more, behind it.
class UiShadow : public UiComponent {
public:
    Color EffectColor{0, 0, 0, 0.5f};
    Vector2 EffectDistance{1, -1};
};

/// Draws a line round the graphic of its object.
class UiOutline : public UiComponent {
public:
    Color EffectColor{0, 0, 0, 0.5f};
    Vector2 EffectDistance{1, -1};  ///< The line's thickness; signs do not matter.
};

}  // namespace Thalor::Engine
