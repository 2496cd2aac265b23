/*
 * Packs rasterised glyphs into shared texture pages and remembers where each one lies. Find
 * normalises the request, looks it up and on a miss has the FontFace draw it; Store then copies
 * the pixels, with a margin, to the place that Reserve hands out. Coverage and colour pictures
 * fill separate shelves of pages, but Trim counts them together and drops everything at once.
 */
#include "engine/canvas/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace Thalor::Engine {

namespace {

constexpr int PageSize = 1024;
constexpr size_t MaxPages = 4;

/// Clear pixels round each glyph, so that filtering never reaches a neighbour.
constexpr int Margin = 1;

PixelFormat FormatOf(bool isColor)
{
    return isColor ? PixelFormat::Rgba : PixelFormat::Alpha;
}

// Copies the glyph into a larger bitmap and turns it upside down, as glyph rows start at the top
// and page rows at the bottom. With a height of 3, row 0 lands on row 3 and row 2 on row 1,
// leaving rows 0 and 4 as margin.
Bitmap WithMargin(const GlyphBitmap& glyph)
{
    Bitmap padded(glyph.Width + 2 * Margin, glyph.Height + 2 * Margin, FormatOf(glyph.IsColor));
    const int pixelSize = padded.BytesPerPixel();
    for (int row = 0; row < glyph.Height; ++row) {
        const int paddedRow = glyph.Height - 1 - row + Margin;
        std::ranges::copy(glyph.Pixels.subspan(size_t(row * glyph.Pitch), size_t(glyph.Width * pixelSize)),
                          padded.Bytes().begin() + (paddedRow * padded.Width() + Margin) * pixelSize);
    }
    return padded;
}

}  // namespace

size_t GlyphAtlas::GlyphKeyHash::operator()(const GlyphKey& key) const
{
    constexpr size_t Stride = 8191;
    size_t hash = std::hash<const FontFace*>{}(key.Face) * Stride + key.Index;
    for (const float pixels : {key.Raster.PixelSize, key.Raster.Outline, key.Raster.Shift})
        hash = hash * Stride + size_t(pixels * 8);
    return hash * 2 + size_t(key.Raster.Silhouette);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, GlyphRaster raster)
{
    // A picture is scaled whole, so a fraction of a pixel does not move it, and an outline's shape is always its own.
    const bool isPicture = glyph.Face && glyph.Face->IsColor();
    if (isPicture)
        raster.Shift = 0;
    // Fields that make no difference are evened out before the lookup, so that one image is not
    // stored under several keys.
    raster.Silhouette = isPicture && (raster.Silhouette || raster.Outline > 0);
    auto [entry, isNew] = m_Entries.try_emplace({glyph.Face, glyph.Index, raster});
    // A glyph without a face, or one that could not be drawn, keeps an empty entry and is not
    // tried again. References to entries survive later insertions, but not Trim.
    if (isNew && glyph.Face)
        entry->second = Store(glyph.Face->Rasterize(glyph.Index, raster));
    return entry->second;
}

void GlyphAtlas::Trim()
{
    if (m_Coverage.Pages.size() + m_Pictures.Pages.size() > MaxPages)
        *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    // Reserve relies on this limit: whatever passes it fits on an empty page.
    if (bitmap.Pixels.empty() || std::max(bitmap.Width, bitmap.Height) + 2 * Margin > PageSize)
        return {};

    const Bitmap pixels = WithMargin(bitmap);
    const glm::ivec2 size(pixels.Width(), pixels.Height());
    Shelf& shelf = bitmap.IsColor ? m_Pictures : m_Coverage;
    const glm::ivec2 corner = Reserve(shelf, size, bitmap.IsColor);
    shelf.Pages.back()->SetPixels(corner.x, corner.y, pixels);

    // The lower left corner of the padded image, seen from the pen. With Top 10 and Height 12 the
    // ink ends at -2 and the margin at -3. Area and Uv both include the margin, so they match
    // pixel for pixel.
    const Vector2 fromPen(bitmap.Left - Margin, bitmap.Top - bitmap.Height - Margin);
    return {.Page = shelf.Pages.back(),
            .Uv = Rect::FromCorners(Vector2(corner) / float(PageSize), Vector2(corner + size) / float(PageSize)),
            .Area = Rect::FromCorners(fromPen, fromPen + Vector2(size)),
            .IsColor = bitmap.IsColor};
}

glm::ivec2 GlyphAtlas::Reserve(Shelf& shelf, glm::ivec2 size, bool isColor)
{
    // A glyph that would cross the right edge starts a new row above the tallest glyph of the
    // current one: at x 1000, a width of 30 reaches 1030, past 1024.
    if (shelf.Cursor.x + size.x > PageSize)
        shelf.Cursor = {0, shelf.Cursor.y + std::exchange(shelf.RowHeight, 0)};
    // Only the newest page is filled, so room left on earlier pages stays unused.
    if (shelf.Pages.empty() || shelf.Cursor.y + size.y > PageSize) {
        shelf.Pages.push_back(std::make_shared<Texture>(Bitmap(PageSize, PageSize, FormatOf(isColor))));
        shelf.Cursor = {0, 0};
        shelf.RowHeight = 0;
    }
    shelf.RowHeight = std::max(shelf.RowHeight, size.y);
    return std::exchange(shelf.Cursor, shelf.Cursor + glm::ivec2(size.x, 0));
}

}  // namespace Thalor::Engine
