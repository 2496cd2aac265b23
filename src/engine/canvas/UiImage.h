#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiGraphic.h"

namespace Thalor::Engine {

enum class ImageType : uint8_t {
    Simple,
    Sliced,  ///< The sprite's borders keep their size and its middle stretches.
    Tiled,   ///< Repeated at its natural size from the top left.
    Filled,  ///< Sliced, and shown only as far as FillAmount.
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };

/// Where a fill starts: left, bottom or clockwise from the top; or right, top or anticlockwise.
enum class FillOrigin : uint8_t { Left = 0, Right = 1, Bottom = 0, Top = 1, Clockwise = 0, Anticlockwise = 1 };

/// A sprite, or without one a plain rectangle of its colour.
class UiImage : public UiGraphic {
public:
    std::shared_ptr<Engine::Sprite> Sprite;
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;  ///< Centres the sprite undistorted in the rectangle.
    Engine::FillMethod FillMethod = Engine::FillMethod::Horizontal;
    Engine::FillOrigin FillOrigin = Engine::FillOrigin::Left;

    float FillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    Vector2 PreferredSize(float width) const override;

protected:
    void PaintShape(UiPainter& painter, const Rect& area, Engine::Color color) const override;

private:
    void PaintWhole(UiPainter& painter, const Rect& area, Engine::Color color) const;
    void PaintStraightFill(UiPainter& painter, const Rect& area, Engine::Color color) const;
    void PaintRadialFill(UiPainter& painter, const Rect& area, Engine::Color color) const;

    float m_FillAmount = 1;
};

}  // namespace Thalor::Engine
