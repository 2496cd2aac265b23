#include "engine/canvas/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace Thalor::Engine {
namespace {

/// Where the common distributions install the Noto fonts.
constexpr std::array FontFolders = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto",
                                    "/usr/share/fonts/google-noto", "/system/fonts"};

FT_Pos ToFixedPoint(float pixels)
{
    constexpr float UnitsPerPixel = 64;
    return std::lround(pixels * UnitsPerPixel);
}

/// Owns FreeType and every face opened through it.
class FaceLibrary {
public:
    FaceLibrary() { FT_Init_FreeType(&m_Library); }

    ~FaceLibrary()
    {
        m_Faces.clear();
        FT_Done_FreeType(m_Library);
    }

    FaceLibrary(const FaceLibrary&) = delete;
    FaceLibrary& operator=(const FaceLibrary&) = delete;

    FontFace* Find(const std::string& fileName)
    {
        auto [entry, isNew] = m_Faces.try_emplace(fileName);
        if (isNew)
            entry->second = Open(fileName);
        return entry->second.get();
    }

private:
    std::unique_ptr<FontFace> Open(const std::string& fileName)
    {
        for (const std::filesystem::path folder : FontFolders) {
            FT_Face face = nullptr;
            if (FT_New_Face(m_Library, (folder / fileName).c_str(), 0, &face) == 0)
                return std::make_unique<FontFace>(face);
        }
        Log::Error("The font {} is not installed or is damaged", fileName);
        return nullptr;
    }

    FT_Library m_Library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> m_Faces;
};

void Grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

FontFace* FontFace::Find(const std::string& fileName)
{
    static FaceLibrary library;
    return library.Find(fileName);
}

FontFace::FontFace(FT_FaceRec_* face) : m_Face(face) {}

FontFace::~FontFace()
{
    FT_Done_Glyph(m_Rasterized);
    FT_Done_Face(m_Face);
}

std::optional<Glyph> FontFace::GlyphFor(char32_t character)
{
    const FT_UInt index = FT_Get_Char_Index(m_Face, character);
    return index != 0 ? std::optional(GlyphAt(index)) : std::nullopt;
}

Glyph FontFace::MissingGlyph()
{
    return GlyphAt(0);
}

Glyph FontFace::GlyphAt(std::uint32_t index)
{
    FT_Fixed advance = 0;
    FT_Get_Advance(m_Face, index, FT_LOAD_NO_SCALE, &advance);
    const auto perEm = static_cast<float>(m_Face->units_per_EM);
    Glyph glyph{this, index, static_cast<float>(advance) / perEm};
    if (FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
        glyph.Top = static_cast<float>(metrics.horiBearingY) / perEm;
        glyph.Bottom = static_cast<float>(metrics.horiBearingY - metrics.height) / perEm;
    }
    return glyph;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t index, const GlyphRaster& raster)
{
    FT_Done_Glyph(m_Rasterized);
    m_Rasterized = nullptr;

    // Hinting moves each glyph's strokes on its own, which would tear joined letters apart.
    if (FT_Set_Char_Size(m_Face, 0, ToFixedPoint(raster.PixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(m_Face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_Face->glyph, &m_Rasterized) != 0)
        return {};

    if (raster.Outline > 0)
        Grow(m_Rasterized, raster.Outline);

    FT_Vector shift{ToFixedPoint(raster.Shift), 0};
    if (FT_Glyph_To_Bitmap(&m_Rasterized, FT_RENDER_MODE_NORMAL, &shift, true) != 0)
        return {};

    const auto* result = reinterpret_cast<FT_BitmapGlyph>(m_Rasterized);
    const FT_Bitmap& bitmap = result->bitmap;
    return {.Left = result->left,
            .Top = result->top,
            .Width = static_cast<int>(bitmap.width),
            .Height = static_cast<int>(bitmap.rows),
            .Pitch = bitmap.pitch,
            .Pixels = {bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}};
}

}  // namespace Thalor::Engine
