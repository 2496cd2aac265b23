#include "engine/canvas/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <algorithm>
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
    constexpr float UnitsPerFixedPixel = 64;
    return std::lround(pixels * UnitsPerFixedPixel);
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
                return std::make_unique<FontFace>(face, fileName);
        }
        Log::Error("The font {} is not installed or is damaged", fileName);
        return nullptr;
    }

    FT_Library m_Library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> m_Faces;
};

constexpr float UnitsPerPixel = 64;

/// The largest of a colour face's sizes, from which every other is scaled down.
std::optional<std::pair<int, float>> StrikeOf(FT_Face face)
{
    if (!FT_HAS_COLOR(face) || !FT_HAS_FIXED_SIZES(face) || face->num_fixed_sizes == 0)
        return std::nullopt;
    int largest = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (face->available_sizes[i].y_ppem > face->available_sizes[largest].y_ppem)
            largest = i;
    return std::pair(largest, static_cast<float>(face->available_sizes[largest].y_ppem) / UnitsPerPixel);
}

/// Weights of the source pixels that fall in each pixel of a row scaled from `from` to `to` pixels: the share of each
/// that the scaled pixel covers.
struct Tap {
    int Source;
    float Weight;
};
std::vector<std::vector<Tap>> ScaleTaps(int from, int to)
{
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
    for (int target = 0; target < to; ++target) {
        const float begin = static_cast<float>(target) * step;
        const float end = begin + step;
        for (int source = static_cast<int>(begin); source < from && static_cast<float>(source) < end; ++source) {
            const float covered = std::min(end, static_cast<float>(source + 1)) - std::max(begin, float(source));
            if (covered > 0)
                taps[static_cast<size_t>(target)].push_back({source, covered / step});
        }
    }
    return taps;
}

/// Scales premultiplied pixels of four channels, averaging what each target pixel covers.
std::vector<float> Scaled(const FT_Bitmap& bitmap, int width, int height)
{
    const int fromWidth = static_cast<int>(bitmap.width);
    const int fromHeight = static_cast<int>(bitmap.rows);
    constexpr int Channels = 4;
    std::vector<float> across(static_cast<size_t>(width * fromHeight * Channels));
    const auto columns = ScaleTaps(fromWidth, width);
    for (int row = 0; row < fromHeight; ++row) {
        const std::uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        for (int x = 0; x < width; ++x)
            for (const Tap& tap : columns[static_cast<size_t>(x)])
                for (int channel = 0; channel < Channels; ++channel)
                    across[static_cast<size_t>((row * width + x) * Channels + channel)] +=
                        tap.Weight * source[tap.Source * Channels + channel];
    }
    std::vector<float> scaled(static_cast<size_t>(width * height * Channels));
    const auto rows = ScaleTaps(fromHeight, height);
    for (int y = 0; y < height; ++y)
        for (const Tap& tap : rows[static_cast<size_t>(y)])
            for (int i = 0; i < width * Channels; ++i)
                scaled[static_cast<size_t>(y * width * Channels + i)] +=
                    tap.Weight * across[static_cast<size_t>(tap.Source * width * Channels + i)];
    return scaled;
}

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

FontFace::FontFace(FT_FaceRec_* face, std::string fileName)
    : m_Face(face), m_FileName(std::move(fileName)), m_Strike(StrikeOf(face))
{}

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
    if (m_Strike) {
        // A picture's measures are in pixels of the size at which it is drawn.
        Glyph glyph{this, index};
        if (LoadPicture(index)) {
            const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
            const float perEm = m_Strike->second * UnitsPerPixel;
            glyph.Advance = static_cast<float>(metrics.horiAdvance) / perEm;
            glyph.Top = static_cast<float>(metrics.horiBearingY) / perEm;
            glyph.Bottom = static_cast<float>(metrics.horiBearingY - metrics.height) / perEm;
        }
        return glyph;
    }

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

bool FontFace::LoadPicture(std::uint32_t index)
{
    return FT_Select_Size(m_Face, m_Strike->first) == 0 && FT_Load_Glyph(m_Face, index, FT_LOAD_COLOR) == 0 &&
           m_Face->glyph->format == FT_GLYPH_FORMAT_BITMAP &&
           m_Face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
}

GlyphBitmap FontFace::RasterizePicture(std::uint32_t index, const GlyphRaster& raster)
{
    if (!LoadPicture(index))
        return {};
    const FT_GlyphSlot slot = m_Face->glyph;
    const float scale = raster.PixelSize / m_Strike->second;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(slot->bitmap.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(slot->bitmap.rows) * scale)));
    const std::vector<float> scaled = Scaled(slot->bitmap, width, height);
    const int left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
    const int top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
    constexpr int Blue = 0, Green = 1, Red = 2, Alpha = 3;

    if (!(raster.Silhouette || raster.Outline > 0)) {
        m_Picture.resize(static_cast<size_t>(width * height * 4));
        for (size_t pixel = 0; pixel < m_Picture.size(); pixel += 4) {
            const float alpha = scaled[pixel + Alpha];
            // Back to straight alpha, which a texture takes.
            const float unmultiply = alpha > 0 ? 255 / alpha : 0;
            for (const auto [to, from] : {std::pair(0, Red), {1, Green}, {2, Blue}})
                m_Picture[pixel + to] = static_cast<std::uint8_t>(std::min(255.0f, scaled[pixel + from] * unmultiply));
            m_Picture[pixel + 3] = static_cast<std::uint8_t>(std::min(255.0f, std::round(alpha)));
        }
        return {.Left = left, .Top = top, .Width = width, .Height = height, .Pitch = width * 4, .IsColor = true,
                .Pixels = m_Picture};
    }

    // The shape, grown by the outline as a pen of that radius would draw round it.
    const int grow = static_cast<int>(std::ceil(raster.Outline));
    const int grownWidth = width + 2 * grow;
    const int grownHeight = height + 2 * grow;
    m_Picture.assign(static_cast<size_t>(grownWidth * grownHeight), 0);
    const float reach = raster.Outline * raster.Outline;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha =
                static_cast<std::uint8_t>(std::min(255.0f, std::round(scaled[static_cast<size_t>((y * width + x) * 4 + Alpha)])));
            if (alpha == 0)
                continue;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx)
                    if (static_cast<float>(dx * dx + dy * dy) <= reach || (dx == 0 && dy == 0)) {
                        std::uint8_t& target = m_Picture[static_cast<size_t>((y + grow + dy) * grownWidth + x + grow + dx)];
                        target = std::max(target, alpha);
                    }
        }
    }
    return {.Left = left - grow, .Top = top + grow, .Width = grownWidth, .Height = grownHeight, .Pitch = grownWidth,
            .Pixels = m_Picture};
}

GlyphBitmap FontFace::Rasterize(std::uint32_t index, const GlyphRaster& raster)
{
    FT_Done_Glyph(m_Rasterized);
    m_Rasterized = nullptr;
    if (m_Strike)
        return RasterizePicture(index, raster);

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
