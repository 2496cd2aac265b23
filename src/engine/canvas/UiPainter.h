#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/canvas/ConvexShape.h"
#include "engine/core/Color.h"
#include "engine/render/Painter.h"

namespace Thalor::Engine {

class GlyphAtlas;
class TextLayout;
struct Sprite;

/// Turns sprites and text into quads and keeps them for the renderer's painter. Shapes are given in local space, y up.
/// Clipping is done here, on the quads, so a mask never costs a draw call.
class UiPainter {
public:
    struct Quad {
        std::shared_ptr<Texture> Image;
        Painter::Quad Corners;
    };

    Affine2 ToTarget;                 ///< From local space.
    Color Tint = Color::White;        ///< Multiplies every colour.
    std::optional<Rect> Clip;         ///< In target space.
    std::span<const HalfPlane> Cuts;  ///< In local space; at most four.
    /// Draws the pictures of colour glyphs as their shapes in the text's colour, as a shadow shows them. Outlined text
    /// always does; otherwise a picture keeps its own colours and takes only the text's alpha.
    bool Silhouettes = false;

    explicit UiPainter(GlyphAtlas& glyphs) : m_Glyphs(glyphs) {}

    /// Forgets the quads and the state. On the screen, target space is pixels, and edges and glyphs are fitted to them.
    void Begin(bool onScreen);

    /// With no texture it is plain colour.
    void Fill(const Rect& area, Color color, const std::shared_ptr<Texture>& texture = {},
              const Rect& uv = {0, 0, 1, 1});
    /// Borders that do not fit shrink together, so that corners keep their shape.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color);
    void DrawTiled(const Sprite& sprite, const Rect& area, Color color);
    /// `topLeft` is the corner of the box that the text was laid out in. `outline` grows every glyph.
    void DrawText(const TextLayout& text, Vector2 topLeft, Color color, float outline = 0);
    /// Blinks by the real clock.
    void DrawCaret(const TextLayout& text, size_t offset, Vector2 topLeft, Color color);

    /// Narrows the clip to the upright rectangle round a local one.
    void ClipTo(const Rect& area);

    std::span<const Quad> Quads() const { return m_Quads; }

private:
    /// Whether local axes run along the pixel grid, unmirrored.
    bool IsOnPixelGrid() const;
    /// The nearest local point that lies on a pixel's corner.
    Vector2 Snapped(Vector2 point) const;

    GlyphAtlas& m_Glyphs;
    std::vector<Quad> m_Quads;
    bool m_IsOnScreen = true;
};

/// The largest rectangle of the given width over height that is centred in `area`.
Rect FitAspect(const Rect& area, float aspect);

}  // namespace Thalor::Engine
