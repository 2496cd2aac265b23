/*
 * Finds the glyph for a character, or one picture for a run of emoji codes. Each weight has a list
 * of faces that LookUp asks in order, with the emoji face before or after them depending on the
 * presentation. GlyphFor and SequenceAt remember their answers in mutable maps, so even these
 * const calls write to the font, and calls from several threads would need a lock.
 */
#include "engine/canvas/Font.h"

#include "engine/core/Unicode.h"

#include <array>

namespace Thalor::Engine {
namespace {

constexpr const char* LatinFamily = "NotoSans";

/// What a family lacks, in the order asked: letters, then signs, arrows and pictographs drawn as text, then the signs
/// of mathematics. A face without a bold stands in for both weights.
struct Fallback {
    const char* Family;
    bool HasBold;
};
constexpr std::array Fallbacks = {Fallback{LatinFamily, true}, Fallback{"NotoSansArabic", true},
                                  Fallback{"NotoSansSymbols", true}, Fallback{"NotoSansSymbols2", false},
                                  Fallback{"NotoSansMath", false}};
constexpr const char* EmojiFile = "NotoColorEmoji.ttf";

std::vector<FontFace*> FindFaces(const std::string& family, bool bold)
{
    const std::string fileEnding = bold ? "-Bold.ttf" : "-Regular.ttf";
    std::vector<FontFace*> faces;
    if (FontFace* face = FontFace::Find(family + fileEnding))
        faces.push_back(face);
    for (const Fallback& fallback : Fallbacks) {
        FontFace* face = FontFace::Find(fallback.Family + (fallback.HasBold ? fileEnding : "-Regular.ttf"));
        // A family that is itself among the fallbacks, as the default one is, must not be asked
        // twice.
        if (face && std::ranges::find(faces, face) == faces.end())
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

/// The most characters that one picture of the emoji face stands for, besides variation selectors.
constexpr std::size_t LongestSequence = 16;

bool IsSelector(char32_t character)
{
    return character == Unicode::TextPresentationSelector || character == Unicode::EmojiPresentationSelector;
}

bool IsEmojiFirst(char32_t character, Presentation presentation)
{
    // A request for the text form makes this false even for characters that are emoji by default.
    return presentation == Presentation::Emoji ||
           (presentation == Presentation::Default && Unicode::IsEmojiPresentation(character));
}

Glyph LookUp(const std::vector<FontFace*>& faces, FontFace* emoji, char32_t character, bool emojiFirst)
{
    // Must come before the check for invisible characters, which would drop a tab as a control
    // code.
    if (character == U'\t')
        character = U' ';
    // The check for no faces also guards the call to front() at the end.
    if (faces.empty() || IsInvisible(character))
        return {};
    if (emoji && emojiFirst) {
        if (const auto glyph = emoji->GlyphFor(character))
            return *glyph;
    }
    for (FontFace* face : faces) {
        if (const auto glyph = face->GlyphFor(character))
            return *glyph;
    }
    if (emoji && !emojiFirst) {
        if (const auto glyph = emoji->GlyphFor(character))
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
    m_Regular.Faces = FindFaces(family, false);
    m_Bold.Faces = FindFaces(family, true);
    m_Regular.Emoji = m_Bold.Emoji = FontFace::Find(EmojiFile);
}

std::optional<std::pair<const Glyph*, std::size_t>> Font::SequenceAt(std::span<const char32_t> sequence) const
{
    const std::u32string_view codes(sequence.data(), sequence.size());
    auto found = m_Sequences.find(codes);
    // A failed search is stored as well, so it is not repeated. The codes are copied into a key
    // just when a sequence is new.
    if (found == m_Sequences.end())
        found = m_Sequences.emplace(codes, FindPicture(sequence)).first;
    const std::optional<Picture>& picture = found->second;
    // Elements of an unordered_map stay where they are when it grows, so the pointer outlives
    // later look-ups.
    return picture ? std::optional(std::pair(&picture->Shape, picture->Length)) : std::nullopt;
}

std::optional<Font::Picture> Font::FindPicture(std::span<const char32_t> sequence) const
{
    FontFace* emoji = m_Regular.Emoji;
    if (!emoji || (sequence.size() > 1 && sequence[1] == Unicode::TextPresentationSelector))
        return std::nullopt;
    // The glyphs of the sequence, and after how many of the codes each ends.
    std::array<std::uint32_t, LongestSequence> glyphs{};
    std::array<std::size_t, LongestSequence> ends{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < sequence.size() && count < LongestSequence; ++i) {
        // A selector has no glyph of its own here; it extends the end of the glyph before it. A
        // character, a selector and another character give two glyphs with ends 2 and 3. A
        // selector at the very start is passed over.
        if (IsSelector(sequence[i])) {
            if (count > 0)
                ends[count - 1] = i + 1;
            continue;
        }
        const std::uint32_t index = emoji->IndexOf(sequence[i]);
        // Index 0 means that the face lacks the character, so only the codes before it can form a
        // picture.
        if (index == 0)
            break;
        glyphs[count] = index;
        ends[count++] = i + 1;
    }
    const auto ligature = emoji->LigatureFor(std::span(glyphs).first(count));
    if (!ligature)
        return std::nullopt;
    // The ligature's length counts glyphs, and `ends` turns it into codes: in the example above, 2
    // glyphs take 3 codes.
    return Picture{ligature->first, ends[ligature->second - 1]};
}

const Glyph& Font::GlyphFor(char32_t character, bool bold, Presentation presentation) const
{
    Weight& weight = bold ? m_Bold : m_Regular;
    // Two low bits are enough for the three presentations: U+0041 as Emoji has the key 0x104 | 2 =
    // 0x106. Without them the text and emoji forms would share one entry.
    auto [entry, isNew] = weight.Glyphs.try_emplace(character << 2 | static_cast<char32_t>(presentation));
    if (isNew)
        entry->second = LookUp(weight.Faces, weight.Emoji, character, IsEmojiFirst(character, presentation));
    return entry->second;
}

}  // namespace Thalor::Engine
