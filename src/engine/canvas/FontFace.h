#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct FT_FaceRec_;
struct FT_GlyphRec_;

namespace Thalor::Engine {

class FontFace;

/// One shape of one face. Without a face it draws nothing.
struct Glyph {
    FontFace* Face = nullptr;
    std::uint32_t Index = 0;
    float Advance = 0;  ///< In ems, so that text measures the same on every screen.
    float Top = 0;      ///< Of its ink, in ems above the baseline.
    float Bottom = 0;
};

/// How to turn a glyph into pixels.
struct GlyphRaster {
    float PixelSize = 16;
    float Outline = 0;  ///< Pixels by which the shape is grown all round.
    float Shift = 0;    ///< Fraction of a pixel by which it is moved to the right.
    /// A picture in colour as its shape alone, as its shadow or outline shows it. Outline implies it.
    bool Silhouette = false;

    bool operator==(const GlyphRaster&) const = default;
};

/// The coverage of a glyph, one byte a pixel, or the picture of a colour glyph, four bytes a pixel (red, green, blue
/// and straight alpha); top row first.
struct GlyphBitmap {
    int Left = 0;  ///< Pixels from the pen to the first column.
    int Top = 0;   ///< Pixels from the baseline up to the first row.
    int Width = 0;
    int Height = 0;
    int Pitch = 0;  ///< Bytes from one row to the next.
    bool IsColor = false;
    std::span<const std::uint8_t> Pixels;
};

/// A glyph that stands for a sequence of others.
struct Ligature {
    std::vector<std::uint32_t> Rest;  ///< The glyphs of the sequence after its first.
    std::uint32_t Index = 0;
};

/// One font file, opened through FreeType: outlines, or pictures in colour drawn at one size and scaled.
class FontFace {
public:
    /// The installed face with this file name, kept open for the whole run. Logs an error, once, when there is none.
    static FontFace* Find(const std::string& fileName);

    FontFace(FT_FaceRec_* face, std::string fileName);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& FileName() const { return m_FileName; }
    /// Whether its glyphs are pictures in colour, as emoji are.
    bool IsColor() const { return m_Strike.has_value(); }

    std::optional<Glyph> GlyphFor(char32_t character);

    /// The box that stands in for a character that no face has.
    Glyph MissingGlyph();

    /// A glyph that the face draws for the sequence of glyphs that `glyphs` begins with, as its ligatures say, and how
    /// many of them it stands for: the first that matches, in the face's order. Emoji joined into one, with a skin
    /// tone, and flags are drawn so.
    std::optional<std::pair<Glyph, std::size_t>> LigatureFor(std::span<const std::uint32_t> glyphs);
    /// The glyph's index for the character, or 0.
    std::uint32_t IndexOf(char32_t character) const;

    /// The pixels stay valid until the next call.
    GlyphBitmap Rasterize(std::uint32_t index, const GlyphRaster& raster);

private:
    Glyph GlyphAt(std::uint32_t index);
    /// Loads the picture at its own size into the face's glyph slot; when only measured, its size and place alone.
    bool LoadPicture(std::uint32_t index, bool measureOnly);
    GlyphBitmap RasterizePicture(std::uint32_t index, const GlyphRaster& raster);

    FT_FaceRec_* m_Face;
    std::string m_FileName;
    /// The size at which a colour face's pictures are drawn: its index among the face's sizes, and pixels per em.
    std::optional<std::pair<int, float>> m_Strike;
    FT_GlyphRec_* m_Rasterized = nullptr;
    std::vector<std::uint8_t> m_Picture;
    /// By the first glyph of each sequence, in the order of preference. Read from the face on first use.
    std::optional<std::unordered_map<std::uint32_t, std::vector<Ligature>>> m_Ligatures;
};

}  // namespace Thalor::Engine
