#pragma once

#include "engine/canvas/FontFace.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Thalor::Engine {

class Texture;

/// Keeps the glyphs in use, each at the very size at which it is shown, on a few shared textures.
class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> Page;  ///< None for a glyph that leaves no ink.
        Rect Uv;
        Rect Area;  ///< In pixels from the pen, y up.
    };

    /// Rasterises the glyph on first use.
    const Entry& Find(const Glyph& glyph, const GlyphRaster& raster);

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

    Entry Store(const GlyphBitmap& bitmap);
    /// Finds room on the newest page, or on a new one, and returns its bottom left pixel.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<GlyphKey, Entry, GlyphKeyHash> m_Entries;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    glm::ivec2 m_Cursor{0};  ///< Pages fill in rows from the bottom left.
    int m_RowHeight = 0;
};

}  // namespace Thalor::Engine
