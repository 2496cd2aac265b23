/*
 * Opens font files through FreeType and turns their glyphs into measures in ems and into pixels.
 * FontFace::Find hands out shared faces from one library object, which keeps each opened face
 * until the program ends. A face with colour strikes takes the picture path, where one fixed size
 * is loaded and scaled by area averaging; the others are rendered from outlines at the size asked
 * for. Measuring and drawing both load into the single glyph slot of the FreeType face, so what a
 * caller needs from that slot must be read before the next load. Pixels are returned as views into
 * buffers that the face owns and reuses.
 */
#include "engine/canvas/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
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

// FreeType takes sizes, stroke radii and shifts in 64ths of a pixel, so 1.5 becomes 96 and 0.3 is
// rounded from 19.2 to 19.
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
        // Each face must be closed while the library still exists: FT_Done_FreeType destroys the
        // faces that are left, and the FontFace destructors would then free them again.
        m_Faces.clear();
        FT_Done_FreeType(m_Library);
    }

    FaceLibrary(const FaceLibrary&) = delete;
    FaceLibrary& operator=(const FaceLibrary&) = delete;

    FontFace* Find(const std::string& fileName)
    {
        // The entry is made before the file is opened, so a failure leaves a null face in the map.
        // Later calls return that null without searching the folders or logging again.
        auto [entry, isNew] = m_Faces.try_emplace(fileName);
        if (isNew)
            entry->second = Open(fileName);
        return entry->second.get();
    }

private:
    std::unique_ptr<FontFace> Open(const std::string& fileName)
    {
        // The first folder that yields a readable file wins. A damaged file in one folder does not
        // end the search.
        for (const std::filesystem::path folder : FontFolders) {
            FT_Face face = nullptr;
            if (FT_New_Face(m_Library, (folder / fileName).c_str(), 0, &face) == 0)
                return std::make_unique<FontFace>(face, fileName);
        }
        Log::Error("The font {} is not installed or is damaged", fileName);
        return nullptr;
    }

    FT_Library m_Library = nullptr;
    // A null value records a font that could not be opened.
    std::map<std::string, std::unique_ptr<FontFace>> m_Faces;
};

// Strike sizes and the metrics of a loaded picture come from FreeType in 64ths of a pixel.
constexpr float UnitsPerPixel = 64;

/// The largest of a colour face's sizes, from which every other is scaled down.
std::optional<std::pair<int, float>> StrikeOf(FT_Face face)
{
    if (!FT_HAS_COLOR(face) || !FT_HAS_FIXED_SIZES(face) || face->num_fixed_sizes == 0)
        return std::nullopt;
    // Strikes need not be sorted by size, so all are compared; of two equal ones the first is
    // kept. The index goes to FT_Select_Size later, and a y_ppem of 6976 gives 6976 / 64 = 109
    // pixels per em.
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
        // Rounding can put `end` slightly beyond the last source pixel, so the bound on `from` is
        // needed as well.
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
    // Columns are scaled first and rows second, which costs far less than weighing a whole
    // rectangle for each target pixel. The result between the passes has the new width and the old
    // height, and stays in floats so that nothing is rounded twice.
    std::vector<float> across(static_cast<size_t>(width * fromHeight * Channels));
    const auto columns = ScaleTaps(fromWidth, width);
    for (int row = 0; row < fromHeight; ++row) {
        // Rows are found by the pitch, since they may be longer in memory than their pixels.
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

// Replaces the glyph by its outer border, grown by `pixels` with round joins. It works on outlines
// only, so it has to run before the glyph is rendered to a bitmap. Without a stroker the glyph
// stays as it was.
void Grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The first flag picks the outside border, the second frees the old glyph as the new one takes
    // its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

namespace {

/// Reads the big-endian numbers of a font table, and gives 0 past its end, so that a damaged table yields no more than
/// nonsense glyph numbers.
class TableReader {
public:
    explicit TableReader(std::span<const std::uint8_t> table) : m_Table(table) {}

    std::uint16_t U16(std::size_t at) const
    {
        // Font tables store the high byte first: 0x01 followed by 0x2C reads as 300.
        return at + 2 <= m_Table.size() ? static_cast<std::uint16_t>(m_Table[at] << 8 | m_Table[at + 1]) : 0;
    }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }

    /// The glyphs that a coverage table lists, in the order of their coverage index.
    std::vector<std::uint32_t> Coverage(std::size_t at) const
    {
        std::vector<std::uint32_t> glyphs;
        const std::uint16_t format = U16(at);
        const std::uint16_t count = U16(at + 2);
        for (std::size_t i = 0; i < count; ++i) {
            if (format == 1) {
                glyphs.push_back(U16(at + 4 + 2 * i));
            } else if (format == 2) {
                // A range takes six bytes: first glyph, last glyph and the coverage index of the
                // first. The third is not read, as appending the ranges in order gives the same
                // index.
                const std::size_t range = at + 4 + 6 * i;
                const std::uint16_t last = U16(range + 2);
                // The counter is wider than 16 bits so that a range ending at 0xFFFF can end; a
                // 16-bit one would wrap to 0 and go on.
                for (std::uint32_t glyph = U16(range); glyph <= last && glyph <= MaxGlyph; ++glyph)
                    glyphs.push_back(glyph);
            }
        }
        return glyphs;
    }

    /// The ligatures of one substitution table of type 4, format 1, added to those found before.
    void ReadLigatures(std::size_t at, std::unordered_map<std::uint32_t, std::vector<Ligature>>& ligatures) const
    {
        if (U16(at) != 1)
            return;
        // The coverage table and the ligature sets run in parallel: the ligatures of set n begin
        // with glyph n of the coverage. Offsets here count from the start of the subtable, those
        // inside a set from the set, and those of components from the ligature.
        const std::vector<std::uint32_t> firsts = Coverage(at + U16(at + 2));
        const std::uint16_t setCount = U16(at + 4);
        for (std::size_t set = 0; set < setCount && set < firsts.size(); ++set) {
            const std::size_t setAt = at + U16(at + 6 + 2 * set);
            const std::uint16_t count = U16(setAt);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t ligatureAt = setAt + U16(setAt + 2 + 2 * i);
                Ligature ligature{.Index = U16(ligatureAt)};
                const std::uint16_t components = U16(ligatureAt + 2);
                // The component count includes the first glyph, which is known from the coverage
                // and not stored. A count of 3 therefore reads two glyphs, at bytes 4 and 6 of the
                // ligature.
                for (std::size_t component = 1; component < components; ++component)
                    ligature.Rest.push_back(U16(ligatureAt + 2 + 2 * component));
                // Appending keeps the face's order, which LigatureFor relies on to pick the
                // preferred match.
                ligatures[firsts[set]].push_back(std::move(ligature));
            }
        }
    }

private:
    static constexpr std::uint32_t MaxGlyph = 0xFFFF;

    std::span<const std::uint8_t> m_Table;
};

constexpr std::uint16_t LigatureLookup = 4;
// An extension lookup wraps a subtable of another type behind a 32-bit offset, for tables too
// large for 16-bit ones.
constexpr std::uint16_t ExtensionLookup = 7;

/// Every ligature of every lookup of the face's glyph substitutions: the faces that use them here, those of emoji, use
/// them all, for every script.
std::unordered_map<std::uint32_t, std::vector<Ligature>> ReadLigatures(FT_Face face)
{
    std::unordered_map<std::uint32_t, std::vector<Ligature>> ligatures;
    FT_ULong length = 0;
    // With no buffer, the call only reports the table's length. A face without the table ends here
    // with an empty map.
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0)
        return ligatures;
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, table.data(), &length) != 0)
        return ligatures;
    const TableReader reader(table);
    // Byte 8 of the table holds the offset of the lookup list, and the offsets in that list count
    // from its own start.
    const std::size_t lookups = reader.U16(8);
    for (std::size_t lookup = 0; lookup < reader.U16(lookups); ++lookup) {
        const std::size_t lookupAt = lookups + reader.U16(lookups + 2 + 2 * lookup);
        const std::uint16_t type = reader.U16(lookupAt);
        for (std::size_t sub = 0; sub < reader.U16(lookupAt + 4); ++sub) {
            const std::size_t subAt = lookupAt + reader.U16(lookupAt + 6 + 2 * sub);
            if (type == LigatureLookup)
                reader.ReadLigatures(subAt, ligatures);
            else if (type == ExtensionLookup && reader.U16(subAt + 2) == LigatureLookup)
                reader.ReadLigatures(subAt + reader.U32(subAt + 4), ligatures);
        }
    }
    return ligatures;
}

}  // namespace

FontFace* FontFace::Find(const std::string& fileName)
{
    // Built on the first call and destroyed at program exit, so the pointers handed out stay good
    // until then. Callers do not own them.
    static FaceLibrary library;
    return library.Find(fileName);
}

// Takes over the FreeType face, which the destructor closes.
FontFace::FontFace(FT_FaceRec_* face, std::string fileName)
    : m_Face(face), m_FileName(std::move(fileName)), m_Strike(StrikeOf(face))
{}

FontFace::~FontFace()
{
    // FT_Done_Glyph accepts null, which is what a face that never drew an outline holds here.
    FT_Done_Glyph(m_Rasterized);
    FT_Done_Face(m_Face);
}

std::optional<Glyph> FontFace::GlyphFor(char32_t character)
{
    const FT_UInt index = FT_Get_Char_Index(m_Face, character);
    // FreeType gives index 0 for a character that the face lacks. That is the index of the missing
    // glyph's box, so it must not pass for a real match.
    return index != 0 ? std::optional(GlyphAt(index)) : std::nullopt;
}

Glyph FontFace::MissingGlyph()
{
    return GlyphAt(0);
}

std::uint32_t FontFace::IndexOf(char32_t character) const
{
    return FT_Get_Char_Index(m_Face, character);
}

std::optional<std::pair<Glyph, std::size_t>> FontFace::LigatureFor(std::span<const std::uint32_t> glyphs)
{
    // A face without ligatures stores an empty map, which still counts as read, so its table is
    // not looked up again.
    if (!m_Ligatures)
        m_Ligatures = ReadLigatures(m_Face);
    if (glyphs.empty())
        return std::nullopt;
    const auto found = m_Ligatures->find(glyphs.front());
    if (found == m_Ligatures->end())
        return std::nullopt;
    for (const Ligature& ligature : found->second) {
        // Rest must be shorter than the whole sequence, since the first glyph is matched already;
        // this also keeps subspan in range. For glyphs 5, 9, 7 and a ligature of 5 with Rest 9,
        // the result counts 2 glyphs and the caller goes on at 7. A shorter ligature listed
        // earlier wins over a longer one.
        if (ligature.Rest.size() < glyphs.size() &&
            std::ranges::equal(ligature.Rest, glyphs.subspan(1, ligature.Rest.size())))
            return std::pair(GlyphAt(ligature.Index), ligature.Rest.size() + 1);
    }
    return std::nullopt;
}

// Measures the glyph in ems, so the result holds for every pixel size. If a load fails, the
// measures that depend on it stay 0 and the glyph is still returned.
Glyph FontFace::GlyphAt(std::uint32_t index)
{
    if (m_Strike) {
        // A picture's measures are in pixels of the size at which it is drawn.
        Glyph glyph{this, index};
        if (LoadPicture(index, true)) {
            const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
            // Metrics are in 64ths of a pixel at the strike's size. With a strike of 109 pixels
            // per em, an advance of 8704 gives 8704 / 6976, about 1.25 ems.
            const float perEm = m_Strike->second * UnitsPerPixel;
            glyph.Advance = static_cast<float>(metrics.horiAdvance) / perEm;
            glyph.Top = static_cast<float>(metrics.horiBearingY) / perEm;
            glyph.Bottom = static_cast<float>(metrics.horiBearingY - metrics.height) / perEm;
        }
        return glyph;
    }

    FT_Fixed advance = 0;
    // Unscaled loads give font units whatever size the face was last set to, so drawing in between
    // does not disturb measuring. An advance of 600 at 1000 units per em is 0.6.
    FT_Get_Advance(m_Face, index, FT_LOAD_NO_SCALE, &advance);
    const auto perEm = static_cast<float>(m_Face->units_per_EM);
    Glyph glyph{this, index, static_cast<float>(advance) / perEm};
    if (FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
        glyph.Top = static_cast<float>(metrics.horiBearingY) / perEm;
        // The bearing runs from the baseline up to the top of the ink, so taking off the height
        // gives the lower edge, negative for ink below the baseline.
        glyph.Bottom = static_cast<float>(metrics.horiBearingY - metrics.height) / perEm;
    }
    return glyph;
}

bool FontFace::LoadPicture(std::uint32_t index, bool measureOnly)
{
    // Text is measured far more often than a new glyph is drawn, and a picture's pixels take long to unpack.
    const FT_Int32 flags = measureOnly ? FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY : FT_LOAD_COLOR;
    // The size must be selected before the load. Anything but a BGRA bitmap counts as a failure,
    // because Scaled reads four bytes a pixel and the caller expects that channel order.
    return FT_Select_Size(m_Face, m_Strike->first) == 0 && FT_Load_Glyph(m_Face, index, flags) == 0 &&
           m_Face->glyph->format == FT_GLYPH_FORMAT_BITMAP && m_Face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
}

// Scales the strike's picture to the wanted size and returns it in colour, or as coverage when a
// silhouette or an outline is asked for. The raster's Shift is not used here.
GlyphBitmap FontFace::RasterizePicture(std::uint32_t index, const GlyphRaster& raster)
{
    if (!LoadPicture(index, false))
        return {};
    const FT_GlyphSlot slot = m_Face->glyph;
    const float scale = raster.PixelSize / m_Strike->second;
    // From a strike of 109 to 32 pixels the scale is 0.294, so a picture of 136 by 128 becomes 40
    // by 38. At least one pixel is kept, which also spares ScaleTaps a division by 0.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(slot->bitmap.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(slot->bitmap.rows) * scale)));
    const std::vector<float> scaled = Scaled(slot->bitmap, width, height);
    const int left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
    const int top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
    constexpr int Blue = 0, Green = 1, Red = 2, Alpha = 3;

    if (!(raster.Silhouette || raster.Outline > 0)) {
        m_Picture.resize(static_cast<size_t>(width * height * 4));
        for (size_t pixel = 0; pixel < m_Picture.size(); pixel += 4) {
            // Alpha and colours both run from 0 to 255, with the colours already multiplied by
            // alpha. A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127, and clear pixels get
            // the factor 0 in place of a division by 0.
            const float alpha = scaled[pixel + Alpha];
            // Back to straight alpha, which a texture takes.
            const float unmultiply = alpha > 0 ? 255 / alpha : 0;
            for (const auto& [to, from] : {std::pair(0, Red), {1, Green}, {2, Blue}})
                m_Picture[pixel + to] = static_cast<std::uint8_t>(std::min(255.0f, scaled[pixel + from] * unmultiply));
            m_Picture[pixel + 3] = static_cast<std::uint8_t>(std::min(255.0f, std::round(alpha)));
        }
        return {.Left = left,
                .Top = top,
                .Width = width,
                .Height = height,
                .Pitch = width * 4,
                .IsColor = true,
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
            const auto alpha = static_cast<std::uint8_t>(
                std::min(255.0f, std::round(scaled[static_cast<size_t>((y * width + x) * 4 + Alpha)])));
            if (alpha == 0)
                continue;
            // Each inked pixel stamps a disc of its own alpha, and the strongest stamp wins, so
            // overlaps do not add up. With an outline of 1.5, grow is 2 and reach 2.25: the offset
            // 1, 1 is inside with 2, while 2, 0 is outside with 4.
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx)
                    if (static_cast<float>(dx * dx + dy * dy) <= reach || (dx == 0 && dy == 0)) {
                        std::uint8_t& target =
                            m_Picture[static_cast<size_t>((y + grow + dy) * grownWidth + x + grow + dx)];
                        target = std::max(target, alpha);
                    }
        }
    }
    // The grown picture begins further left and higher up. Top counts upwards from the baseline,
    // hence the plus.
    return {.Left = left - grow,
            .Top = top + grow,
            .Width = grownWidth,
            .Height = grownHeight,
            .Pitch = grownWidth,
            .Pixels = m_Picture};
}

GlyphBitmap FontFace::Rasterize(std::uint32_t index, const GlyphRaster& raster)
{
    // Frees the glyph of the last call, which ends the life of the pixels returned for it. The
    // pointer is cleared because the picture path and the failures below may leave without setting
    // it.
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

    // The shift is applied to the outline before it is rendered, so it can be finer than a pixel:
    // 0.25 becomes 16 units.
    FT_Vector shift{ToFixedPoint(raster.Shift), 0};
    // On success the outline is freed and m_Rasterized becomes a bitmap glyph, which makes the
    // cast below valid. On failure it keeps the outline, and the next call frees that.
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
