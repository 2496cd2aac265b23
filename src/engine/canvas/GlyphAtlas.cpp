#include "engine/canvas/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace Thalor::Engine {

namespace {

constexpr int PageSize = 1024;
constexpr size_t MaxPages = 4;

/// Clear pixels round each glyph, so that filtering never reaches a neighbour.
constexpr int Margin = 1;

Bitmap WithMargin(const GlyphBitmap& glyph)
{
    Bitmap padded(glyph.Width + 2 * Margin, glyph.Height + 2 * Margin, PixelFormat::Alpha);
    for (int row = 0; row < glyph.Height; ++row) {
        const int paddedRow = glyph.Height - 1 - row + Margin;
        std::ranges::copy(glyph.Pixels.subspan(size_t(row * glyph.Pitch), size_t(glyph.Width)),
                          padded.Bytes().begin() + paddedRow * padded.Width() + Margin);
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
    return hash;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, const GlyphRaster& raster)
{
    auto [entry, isNew] = m_Entries.try_emplace({glyph.Face, glyph.Index, raster});
    if (isNew && glyph.Face)
        entry->second = Store(glyph.Face->Rasterize(glyph.Index, raster));
    return entry->second;
}

void GlyphAtlas::Trim()
{
    if (m_Pages.size() > MaxPages)
        *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    if (bitmap.Pixels.empty() || std::max(bitmap.Width, bitmap.Height) + 2 * Margin > PageSize)
        return {};

    const Bitmap pixels = WithMargin(bitmap);
    const glm::ivec2 size(pixels.Width(), pixels.Height());
    const glm::ivec2 corner = Reserve(size);
    m_Pages.back()->SetPixels(corner.x, corner.y, pixels);

    const Vector2 fromPen(bitmap.Left - Margin, bitmap.Top - bitmap.Height - Margin);
    return {.Page = m_Pages.back(),
            .Uv = Rect::FromCorners(Vector2(corner) / float(PageSize), Vector2(corner + size) / float(PageSize)),
            .Area = Rect::FromCorners(fromPen, fromPen + Vector2(size))};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size)
{
    if (m_Cursor.x + size.x > PageSize)
        m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (m_Pages.empty() || m_Cursor.y + size.y > PageSize) {
        m_Pages.push_back(std::make_shared<Texture>(Bitmap(PageSize, PageSize, PixelFormat::Alpha)));
        m_Cursor = {0, 0};
        m_RowHeight = 0;
    }
    m_RowHeight = std::max(m_RowHeight, size.y);
    return std::exchange(m_Cursor, m_Cursor + glm::ivec2(size.x, 0));
}

}  // namespace Thalor::Engine
