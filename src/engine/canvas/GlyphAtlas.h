#pragma once

#include "engine/canvas/FontFace.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Thalor::Engine {

class Texture;

/// Keeps the glyphs in use, each at the very size at which it is shown, on a few shared textures: coverage on pages of
/// one channel, and the pictures of colour glyphs on pages of their own.
class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> Page;  ///< None for a glyph that leaves no ink.
        Rect Uv;
        Rect Area;             ///< In pixels from the pen, y up.
        bool IsColor = false;  ///< A picture in its own colours, which the text's colour does not tint.
    };

    /// Rasterises the glyph on first use.
    const Entry& Find(const Glyph& glyph, GlyphRaster raster);

    /// Starts afresh once sizes that are no longer shown have piled up. Call it between pictures.
    void Trim();

private:
    struct GlyphKey {
        const FontFace* Face;
        uint32_t Index;
        GlyphRaster Raster;

        bool operator==(const GlyphKey&) const = default;
    };

    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    /// Pages of one pixel format.
    struct Shelf {
        std::vector<std::shared_ptr<Texture>> Pages;
        glm::ivec2 Cursor{0};  ///< Pages fill in rows from the bottom left.
        int RowHeight = 0;
    };

    Entry Store(const GlyphBitmap& bitmap);
    /// Finds room on the shelf's newest page, or on a new one, and returns its bottom left pixel.
    static glm::ivec2 Reserve(Shelf& shelf, glm::ivec2 size, bool isColor);

    std::unordered_map<GlyphKey, Entry, GlyphKeyHash> m_Entries;
    Shelf m_Coverage;
    Shelf m_Pictures;
};

}  // namespace Thalor::Engine
