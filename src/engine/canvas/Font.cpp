#include "engine/canvas/Font.h"

#include "engine/core/Unicode.h"

namespace Thalor::Engine {
namespace {

constexpr const char* LatinFamily = "NotoSans";
constexpr const char* ArabicFamily = "NotoSansArabic";

std::vector<FontFace*> FindFaces(const std::string& family, const char* fileEnding)
{
    std::vector<FontFace*> faces;
    for (const std::string& name : {family, std::string(LatinFamily), std::string(ArabicFamily)}) {
        if (FontFace* face = FontFace::Find(name + fileEnding))
            faces.push_back(face);
    }
    return faces;
}

/// Control codes, joiners, direction marks, variation selectors and the other characters that Unicode says are never
/// drawn steer shaping, and have no picture.
bool IsInvisible(char32_t character)
{
    return character < U' ' || Unicode::IsDefaultIgnorable(character);
}

Glyph LookUp(const std::vector<FontFace*>& faces, char32_t character)
{
    if (character == U'\t')
        character = U' ';
    if (faces.empty() || IsInvisible(character))
        return {};
    for (FontFace* face : faces) {
        if (const auto glyph = face->GlyphFor(character))
            return *glyph;
    }
    return faces.front()->MissingGlyph();
}

}  // namespace

const std::shared_ptr<Font>& Font::Default()
{
    static const auto font = std::make_shared<Font>(LatinFamily);
    return font;
}

Font::Font(const std::string& family)
{
    m_Regular.Faces = FindFaces(family, "-Regular.ttf");
    m_Bold.Faces = FindFaces(family, "-Bold.ttf");
}

const Glyph& Font::GlyphFor(char32_t character, bool bold) const
{
    Weight& weight = bold ? m_Bold : m_Regular;
    auto [entry, isNew] = weight.Glyphs.try_emplace(character);
    if (isNew)
        entry->second = LookUp(weight.Faces, character);
    return entry->second;
}

}  // namespace Thalor::Engine
