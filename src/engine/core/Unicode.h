#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The character properties that shaping and laying out text need, from tables made out of the Unicode character
/// database by tools/unicode/make-tables.py.
namespace Thalor::Engine::Unicode {

enum class BidiClass : std::uint8_t {
    L,
    R,
    AL,
    EN,
    ES,
    ET,
    AN,
    CS,
    NSM,
    BN,
    B,
    S,
    WS,
    ON,
    LRE,
    LRO,
    RLE,
    RLO,
    PDF,
    LRI,
    RLI,
    FSI,
    PDI
};

/// How an Arabic-script character joins: not at all, to the one before it, to the one after it, to both, causing
/// joins without taking a form, or transparently (a mark that its neighbours join across).
enum class JoiningType : std::uint8_t { NonJoining, RightJoining, LeftJoining, DualJoining, JoinCausing, Transparent };

enum class BracketType : std::uint8_t { None, Open, Close };

BidiClass BidiClassOf(char32_t code);
JoiningType JoiningTypeOf(char32_t code);

/// The character whose glyph is this one's mirror image, or the character itself.
char32_t MirrorOf(char32_t code);

struct Bracket {
    char32_t Pair = 0;  ///< The matching bracket.
    BracketType Type = BracketType::None;
};
Bracket BracketOf(char32_t code);

/// Characters that are never drawn, such as joiners, direction marks and variation selectors.
bool IsDefaultIgnorable(char32_t code);

/// Characters that are shown as emoji, in colour, unless a variation selector asks for their text form.
bool IsEmojiPresentation(char32_t code);

/// Pictographs, which emoji are, and which a zero-width joiner joins into one picture.
bool IsPictograph(char32_t code);

/// Marks that sit on the character before them (Unicode's nonspacing and enclosing marks): the Persian vowels, the
/// shadda, the superscript alef and the hamza above, accents, a keycap's frame and the variation selectors.
bool IsMark(char32_t code);

/// The variation selectors that ask for the text form and for the emoji form of the character before them.
inline constexpr char32_t TextPresentationSelector = 0xFE0E;
inline constexpr char32_t EmojiPresentationSelector = 0xFE0F;
inline constexpr char32_t ZeroWidthJoiner = 0x200D;
inline constexpr char32_t ZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t CombiningKeycap = 0x20E3;
/// The letters that make a flag two by two.
inline constexpr char32_t FirstRegionalIndicator = 0x1F1E6;
inline constexpr char32_t LastRegionalIndicator = 0x1F1FF;

/// A joiner, a keycap's frame, a variation selector, or one of the characters from the flags' letters on (flags'
/// letters, skin tones and tags): what may go on an emoji sequence after its first character.
constexpr bool MayContinueEmojiSequence(char32_t code)
{
    return code == ZeroWidthJoiner || code == CombiningKeycap || code == TextPresentationSelector ||
           code == EmojiPresentationSelector || code >= FirstRegionalIndicator;
}

/// `EmojiSequenceLength` past its quick test.
std::size_t SearchEmojiSequence(std::span<const char32_t> codes);

/// How many of `codes` the emoji sequence that they begin with takes, or 1 where none begins there: a keycap, emoji
/// joined by zero-width joiners, an emoji with a skin tone, a flag's two letters, a flag of tags, and a character with
/// a variation selector. The emoji face draws each as one picture, so nothing may come between its characters.
inline std::size_t EmojiSequenceLength(std::span<const char32_t> codes)
{
    // Every text is sought through for sequences each time it is shaped or laid out, and few have any.
    return codes.size() > 1 && MayContinueEmojiSequence(codes[1]) ? SearchEmojiSequence(codes) : 1;
}

/// How many of `codes` the first character that a reader sees takes (at least 1 unless `codes` is empty): an emoji
/// sequence, or a single character, either with the marks and the joiners that follow it. The layout draws each as one,
/// so a caret never stands inside one and an edit takes it whole. A control character, such as a line feed, stands
/// alone.
std::size_t ClusterLength(std::span<const char32_t> codes);

/// A letter's presentation forms, each 0 where there is none.
struct PresentationForms {
    char32_t Isolated = 0;
    char32_t Final = 0;
    char32_t Initial = 0;
    char32_t Medial = 0;
};
/// Null for a character without presentation forms.
const PresentationForms* PresentationFormsOf(char32_t code);

namespace Tables {

struct ClassStart {
    char32_t First;
    std::uint8_t Class;
};
struct JoiningRange {
    char32_t First;
    char32_t Last;
    std::uint8_t Type;
};
struct ArabicForms {
    char32_t Base;
    PresentationForms Forms;
};
struct CodeRange {
    char32_t First;
    char32_t Last;
};
struct BracketPair {
    char32_t Code;
    char32_t Pair;
    std::uint8_t Type;
};
struct MirrorPair {
    char32_t Code;
    char32_t Pair;
};

extern const ClassStart BidiClassStarts[];
extern const std::size_t BidiClassStartCount;
extern const JoiningRange JoiningRanges[];
extern const std::size_t JoiningRangeCount;
extern const ArabicForms PresentationForms[];
extern const std::size_t PresentationFormCount;
extern const CodeRange DefaultIgnorables[];
extern const std::size_t DefaultIgnorableCount;
extern const CodeRange EmojiPresentations[];
extern const std::size_t EmojiPresentationCount;
extern const CodeRange Pictographs[];
extern const std::size_t PictographCount;
extern const CodeRange Marks[];
extern const std::size_t MarkCount;
extern const BracketPair Brackets[];
extern const std::size_t BracketCount;
extern const MirrorPair Mirrors[];
extern const std::size_t MirrorCount;

}  // namespace Tables
}  // namespace Thalor::Engine::Unicode
