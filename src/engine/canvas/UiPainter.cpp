/*
 * Reduces sprites, text and carets to convex polygons and stores them as quads. All drawing ends
 * in Fill, which applies the public state in a fixed order: tint, local cuts, transform, then the
 * clip in target space. DrawTiled and DrawText borrow part of that state for their own use and put
 * it back before they return. Quads pile up until Begin clears them and resets the state, so it
 * has to come before each new round of drawing.
 */
#include "engine/canvas/UiPainter.h"

#include "engine/canvas/GlyphAtlas.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Time.h"

namespace Thalor::Engine {

namespace {

// Half of one step of an eight-bit channel; anything fainter would round to nothing.
constexpr float InvisibleAlpha = 0.5f / 255;

/// A world canvas has no pixels of its own; its glyphs get this many per unit.
constexpr float WorldPixelsPerUnit = 2;

/// Up to this pixel size glyphs are made to measure. Larger text, which is often animated, is scaled from a few sizes.
constexpr float LargestExactGlyph = 72;
// Text above this size is magnified from glyphs of this size.
constexpr float LargestGlyph = 256;
constexpr float GlyphSizesPerOctave = 3;

/// Each glyph exists at this many positions within a pixel, which keeps spacing even and joined letters joined.
constexpr float SubpixelSteps = 3;

constexpr float ItalicSlant = 0.2f;
constexpr float CaretWidth = 2;
constexpr double CaretBlinkPeriod = 1;
constexpr double CaretShownShare = 0.6;

float ToHalfPixels(float pixels)
{
    // Halves keep the number of distinct rasters small: 17.3 becomes 17.5.
    return std::round(pixels * 2) / 2;
}

float NextGlyphSize(float pixels)
{
    // Rounds up to the next third of an octave, so that glyphs are mostly shrunk and not
    // magnified: 75 pixels gives step 19 and size 81. The size must be positive for the logarithm;
    // DrawText lets through nothing below 1.
    const float step = std::ceil(std::log2(pixels) * GlyphSizesPerOctave);
    return std::min(std::round(std::exp2(step / GlyphSizesPerOctave)), LargestGlyph);
}

/// The four coordinates on each axis that cut a rectangle into nine.
using SliceLines = std::array<Vector2, 4>;

SliceLines Slice(const Rect& rect, const Edges& border, Vector2 scale)
{
    // Serves both places and texture coordinates; `scale` turns border units into those of `rect`.
    return {rect.Min(), rect.Min() + Vector2(border.Left, border.Bottom) * scale,
            rect.Max() - Vector2(border.Right, border.Top) * scale, rect.Max()};
}

Rect CellOf(const SliceLines& lines, size_t column, size_t row)
{
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

void UiPainter::Begin(bool onScreen)
{
    m_Quads.clear();
    m_IsOnScreen = onScreen;
    ToTarget = {};
    Tint = Color::White;
    Clip.reset();
    Cuts = {};
    Silhouettes = false;
}

void UiPainter::Fill(const Rect& area, Color color, const std::shared_ptr<Texture>& texture, const Rect& uv)
{
    color = color * Tint;
    // Written as a negated test so that NaN is rejected along with empty areas.
    if (!(color.A >= InvisibleAlpha && area.Width > 0 && area.Height > 0))
        return;

    ConvexShape shape(area, uv);
    // Cuts are in local space, so they must come before the corners are transformed; the clip is
    // in target space and must come after.
    for (const HalfPlane& cut : Cuts)
        shape.Cut(cut);
    for (ConvexShape::Corner& corner : shape.Corners())
        corner.Position = ToTarget.Apply(corner.Position);
    if (Clip)
        for (const HalfPlane& side : HalfPlane::SidesOf(*Clip))
            shape.Cut(side);

    // A fan of quads; with an odd count the last one repeats a corner.
    const std::span corners = shape.Corners();
    const auto vertex = [&](size_t index) {
        const ConvexShape::Corner& corner = corners[std::min(index, corners.size() - 1)];
        return PaintVertex{Vector3(corner.Position, 0), corner.Uv, color};
    };
    // Five corners give the quads 0 1 2 3 and 0 3 4 4. A shape cut down to fewer than three
    // corners gives none.
    for (size_t i = 1; i + 1 < corners.size(); i += 2)
        m_Quads.push_back({texture, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}});
}

void UiPainter::DrawSliced(const Sprite& sprite, const Rect& area, Color color)
{
    const Vector2 borders = sprite.Border.Total();
    float shrink = 1;
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            shrink = Math::Clamp(area.Size()[axis] / borders[axis], 0, shrink);

    SliceLines places = Slice(area, sprite.Border, Vector2(shrink));
    // Neighbouring cells share these lines, so snapping them here, before the cells are formed,
    // leaves no gaps or overlaps between cells.
    for (Vector2& place : places)
        place = Snapped(place);
    // The borders are not shrunk here: the whole border of the picture is squeezed into the
    // smaller cell.
    const SliceLines uvs = Slice(sprite.Uv, sprite.Border, sprite.Uv.Size() / sprite.Size);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            Fill(CellOf(places, column, row), color, sprite.Texture, CellOf(uvs, column, row));
}

void UiPainter::DrawTiled(const Sprite& sprite, const Rect& area, Color color)
{
    // A tile of at least one unit on each axis makes sure that the loops below advance.
    const Vector2 tile = glm::max(sprite.Size, 1.0f);
    const std::array sides = HalfPlane::SidesOf(area);
    // Tiles at the right and bottom may overrun the area, and its own sides trim them. With tiles
    // of 40 across 100 units, the third starts at 80 and loses its last 20. The array must outlive
    // the loops, as Cuts merely points at it.
    const auto outerCuts = std::exchange(Cuts, sides);
    for (float top = area.YMax(); top > area.Y; top -= tile.y)
        for (float left = area.X; left < area.XMax(); left += tile.x)
            Fill(Rect::FromCorners(Snapped({left, top - tile.y}), Snapped({left + tile.x, top})), color, sprite.Texture,
                 sprite.Uv);
    Cuts = outerCuts;
}

void UiPainter::DrawText(const TextLayout& text, Vector2 topLeft, Color color, float outline)
{
    const float pixelsPerUnit = glm::length(ToTarget.AxisY) * (m_IsOnScreen ? 1 : WorldPixelsPerUnit);
    const float pixelSize = text.FontSize() * pixelsPerUnit;
    // Text smaller than a pixel is dropped, and so is a size that is NaN.
    if (!(pixelSize >= 1) || color.A * Tint.A < InvisibleAlpha)
        return;

    // Exact glyphs map one texel to one pixel, which takes an upright, evenly scaled transform.
    // Slanted or large text is resampled anyway and uses the coarser sizes.
    const bool isExact = IsOnPixelGrid() && Math::Approximately(ToTarget.AxisX.x, ToTarget.AxisY.y) &&
                         pixelSize <= LargestExactGlyph && !text.IsItalic();
    GlyphRaster raster{.PixelSize = isExact ? ToHalfPixels(pixelSize) : NextGlyphSize(pixelSize),
                       .Silhouette = Silhouettes};
    // At 1.5 pixels per unit, font size 50 needs 75 pixels, is rastered at 81 and gets 50 / 81
    // units per texel, which brings it back to its true size.
    const float unitsPerTexel = isExact ? 1 / pixelsPerUnit : text.FontSize() / raster.PixelSize;
    // The outline arrives in local units and is stored in texels, at most as thick as the glyph
    // size.
    raster.Outline = ToHalfPixels(std::min(outline / unitsPerTexel, raster.PixelSize));
    const Affine2 texelsToLocal{{unitsPerTexel, 0}, {text.IsItalic() ? ItalicSlant * unitsPerTexel : 0, unitsPerTexel}};

    const Affine2 localToTarget = ToTarget;
    // Glyph areas are in texels, so Fill needs this transform in place of the caller's. Its origin
    // is replaced for each character below.
    ToTarget = localToTarget * texelsToLocal;
    for (const TextLayout::Line& line : text.Lines()) {
        Vector2 pen = topLeft + Vector2(line.Origin.x, -line.Origin.y);
        for (const TextLayout::Character& character : text.CharactersOf(line)) {
            ToTarget.Origin = localToTarget.Apply(pen + Vector2(0, character.Rise * text.FontSize()));
            if (isExact) {
                // An x of 10.4 is 31 steps of a third, which gives pixel 10 and a shift of 1/3. An
                // x of 10.9 rounds to 33 steps, which is pixel 11 with no shift.
                const float steps = std::round(ToTarget.Origin.x * SubpixelSteps);
                ToTarget.Origin = {std::floor(steps / SubpixelSteps), std::round(ToTarget.Origin.y)};
                raster.Shift = (steps - ToTarget.Origin.x * SubpixelSteps) / SubpixelSteps;
            }
            const GlyphAtlas::Entry& glyph = m_Glyphs.Find(*character.Shape, raster);
            Fill(glyph.Area, glyph.IsColor ? Color::White.WithAlpha(color.A) : color, glyph.Page, glyph.Uv);
            // The pen moves by the unrounded advance, so the rounding of single glyphs does not
            // add up along a line.
            pen.x += character.Shape->Advance * text.FontSize();
        }
    }
    ToTarget = localToTarget;
}

void UiPainter::DrawCaret(const TextLayout& text, size_t offset, Vector2 topLeft, Color color)
{
    // Visible for the first 0.6 seconds of each second, hidden for the rest.
    if (std::fmod(Time::RealNow() / CaretBlinkPeriod, 1.0) > CaretShownShare)
        return;
    // Layout positions grow downwards and local ones upwards, hence the flipped y.
    const Vector2 top = topLeft + text.CaretPosition(offset) * Vector2(1, -1);
    Fill({top.x - CaretWidth / 2, top.y - text.LineHeight(), CaretWidth, text.LineHeight()}, color);
}

void UiPainter::ClipTo(const Rect& area)
{
    // Uses the transform set at the time of the call, so ToTarget must already be that of the
    // area's owner. The clip can only narrow here.
    const Rect bounds = ToTarget.BoundsOf(area);
    Clip = Clip ? Clip->Intersection(bounds) : bounds;
}

bool UiPainter::IsOnPixelGrid() const
{
    return m_IsOnScreen && ToTarget.AxisX.y == 0 && ToTarget.AxisY.x == 0 && ToTarget.AxisX.x > 0 &&
           ToTarget.AxisY.y > 0;
}

Vector2 UiPainter::Snapped(Vector2 point) const
{
    if (!IsOnPixelGrid())
        return point;
    // Rounds in target space and maps back. Dividing by the two scales is a full inverse because
    // the grid test has ruled out rotation and zero scales.
    return (glm::round(ToTarget.Apply(point)) - ToTarget.Origin) / Vector2(ToTarget.AxisX.x, ToTarget.AxisY.y);
}

Rect FitAspect(const Rect& area, float aspect)
{
    // In an area of 200 by 100, an aspect of 1 gives 100 by 100 and an aspect of 4 gives 200 by
    // 50.
    const float width = std::min(area.Width, area.Height * aspect);
    const Vector2 half = Vector2(width, width / aspect) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

}  // namespace Thalor::Engine
