/*
 * Builds the table that leads from a character code to the record saying how it is drawn and
 * joined. The constructor fills the record members from Definitions and files their addresses
 * under display codes, base codes and, if asked, keyboard keys; digits go their own way because
 * their display code can change later. Lookups hand out those same addresses, so a change to a
 * record shows through all its keys.
 */
#include "framework/core/text/PersianCharacterMap.h"

#include "engine/core/Utf8.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Thalor::Framework::Text {
namespace {

using Map = PersianCharacterMap;

enum class Joins : std::uint8_t {
    None,
    Previous,  ///< A letter with an isolated and a final form.
    Both,      ///< A letter with all four forms.
    Bridge     ///< One form that joins both neighbours.
};

struct Definition {
    PersianCharacter Map::*Record;
    char32_t Isolated;
    Joins Joining;
    std::u32string_view Keys;  ///< Besides the display codes themselves.
    // Case matters: h gives Alef and H gives AlefMadda. A key that clashes here goes unnoticed
    // until a map is built with English conversion on.
    std::u32string_view KeyboardKeys;
};

// No key may occur twice, within a row or across rows, and display codes count as keys. Several
// base codes can share a row: U+06A9 and U+0643 both lead to Kaf. The parentheses are crossed, ')'
// to LeftParenthesis and '(' to RightParenthesis, since reversed text has the closing one at the
// left.
constexpr Definition Definitions[] = {
    {&Map::Alef, 0xFE8D, Joins::Previous, U"\u0627", U"h"},
    {&Map::Beh, 0xFE8F, Joins::Both, U"\u0628", U"f"},
    {&Map::Peh, 0xFB56, Joins::Both, U"\u067E", U"\\"},
    {&Map::Teh, 0xFE95, Joins::Both, U"\u062A", U"j"},
    {&Map::Theh, 0xFE99, Joins::Both, U"\u062B", U"e"},
    {&Map::Jeem, 0xFE9D, Joins::Both, U"\u062C", U"["},
    {&Map::Cheh, 0xFB7A, Joins::Both, U"\u0686", U"]"},
    {&Map::Hah, 0xFEA1, Joins::Both, U"\u062D", U"p"},
    {&Map::Khah, 0xFEA5, Joins::Both, U"\u062E", U"o"},
    {&Map::Dal, 0xFEA9, Joins::Previous, U"\u062F", U"n"},
    {&Map::Thal, 0xFEAB, Joins::Previous, U"\u0630", U"b"},
    {&Map::Reh, 0xFEAD, Joins::Previous, U"\u0631", U"v"},
    {&Map::Zain, 0xFEAF, Joins::Previous, U"\u0632", U"c"},
    {&Map::Jeh, 0xFB8A, Joins::Previous, U"\u0698", U"C"},
    {&Map::Seen, 0xFEB1, Joins::Both, U"\u0633", U"s"},
    {&Map::Sheen, 0xFEB5, Joins::Both, U"\u0634", U"a"},
    {&Map::Sad, 0xFEB9, Joins::Both, U"\u0635", U"w"},
    {&Map::Dad, 0xFEBD, Joins::Both, U"\u0636", U"q"},
    {&Map::Tah, 0xFEC1, Joins::Both, U"\u0637", U"x"},
    {&Map::Zah, 0xFEC5, Joins::Both, U"\u0638", U"z"},
    {&Map::Ain, 0xFEC9, Joins::Both, U"\u0639", U"u"},
    {&Map::Ghain, 0xFECD, Joins::Both, U"\u063A", U"y"},
    {&Map::Feh, 0xFED1, Joins::Both, U"\u0641", U"t"},
    {&Map::Qaf, 0xFED5, Joins::Both, U"\u0642", U"r"},
    {&Map::Kaf, 0xFED9, Joins::Both, U"\u06A9\u0643", U";"},
    {&Map::Gaf, 0xFB92, Joins::Both, U"\u06AF", U"'"},
    {&Map::Lam, 0xFEDD, Joins::Both, U"\u0644", U"g"},
    {&Map::Meem, 0xFEE1, Joins::Both, U"\u0645", U"l"},
    {&Map::Noon, 0xFEE5, Joins::Both, U"\u0646", U"k"},
    {&Map::Waw, 0xFEED, Joins::Previous, U"\u0648", U"U,"},
    {&Map::Heh, 0xFEE9, Joins::Both, U"\u0647", U"i"},
    {&Map::Yeh, 0xFBFC, Joins::Both, U"\u0649\u064A\u06CC", U"d"},
    {&Map::AlefMadda, 0xFE81, Joins::Previous, U"\u0622", U"H"},
    {&Map::WawWithHamzaAbove, 0xFE85, Joins::Previous, U"\u0624", U"V"},
    {&Map::AlefWithHamzaAbove, 0xFE83, Joins::Previous, U"\u0623", U"N"},
    {&Map::AlefWithHamzaBelow, 0xFE87, Joins::Previous, U"\u0625", U"B"},
    {&Map::YehWithHamzaAbove, 0xFE89, Joins::Both, U"\u0626", U"m"},
    {&Map::HehWithYehAbove, 0xFBA4, Joins::Previous, U"\u06C0", U""},
    {&Map::LigatureLam, 0xFEFB, Joins::Previous, U"", U""},
    {&Map::Fathatan, 0x064B, Joins::None, U"", U"Q"},
    {&Map::Dammatan, 0x064C, Joins::None, U"", U"W"},
    {&Map::Kasratan, 0x064D, Joins::None, U"", U"E"},
    {&Map::Fatha, 0x064E, Joins::None, U"", U"A"},
    {&Map::Damma, 0x064F, Joins::None, U"", U"S"},
    {&Map::Kasra, 0x0650, Joins::None, U"", U"D"},
    {&Map::Shadda, 0x0651, Joins::None, U"", U"F"},
    {&Map::RialSign, 0xFDFC, Joins::None, U"", U"R"},
    {&Map::Comma, 0x060C, Joins::None, U"", U"T"},
    {&Map::Semicolon, 0x061B, Joins::None, U"", U"Y"},
    {&Map::Hamza, 0xFE80, Joins::None, U"", U"M"},
    {&Map::QuestionMark, 0x061F, Joins::None, U"?", U""},
    {&Map::LeftParenthesis, 0xFD3E, Joins::None, U")", U""},
    {&Map::RightParenthesis, 0xFD3F, Joins::None, U"(", U""},
    {&Map::LigatureAllah, 0xFDF2, Joins::None, U"", U""},
    {&Map::Dot, 0x00B7, Joins::None, U"", U""},
    {&Map::Tatweel, 0x0640, Joins::Bridge, U"", U""},
    {&Map::ExclamationMark, U'!', Joins::None, U"", U""},
    {&Map::DollarSign, U'$', Joins::None, U"", U""},
    {&Map::PercentSign, U'%', Joins::None, U"", U""},
    {&Map::Ampersand, U'&', Joins::None, U"", U""},
    {&Map::Asterisk, U'*', Joins::None, U"", U""},
    {&Map::PlusSign, U'+', Joins::None, U"", U""},
    {&Map::HyphenMinus, U'-', Joins::None, U"", U""},
    {&Map::FullStop, U'.', Joins::None, U"", U""},
    {&Map::EqualSign, U'=', Joins::None, U"", U""},
    {&Map::LessThanSign, U'<', Joins::None, U"", U""},
    {&Map::GreaterThanSign, U'>', Joins::None, U"", U""},
    {&Map::CommercialAt, U'@', Joins::None, U"", U""},
    {&Map::CircumflexAccent, U'^', Joins::None, U"", U""},
    {&Map::LowLine, U'_', Joins::None, U"", U""},
    {&Map::NewLine, U'\n', Joins::None, U"", U""},
    {&Map::Tab, U'\t', Joins::None, U"", U""},
};

// The position is the digit's value, which the constructor and UseNumerics add to a zero code, so
// the order must not change.
constexpr std::array Digits = {&Map::Zero, &Map::One, &Map::Two,   &Map::Three, &Map::Four,
                               &Map::Five, &Map::Six, &Map::Seven, &Map::Eight, &Map::Nine};

constexpr char32_t ArabicIndicZero = 0x0660;
constexpr char32_t ExtendedArabicIndicZero = 0x06F0;

/// Unicode lists a letter's presentation forms in the order isolated, final, initial, medial.
PersianCharacter MakeCharacter(char32_t isolated, Joins joining)
{
    // Beh at U+FE8F gets initial U+FE91, medial U+FE92, final U+FE90 and isolated U+FE8F. A
    // Previous letter owns just two codes: Alef takes U+FE8D and U+FE8E, and the next one is
    // already Beh.
    switch (joining) {
    case Joins::Previous: return {isolated + 1, isolated, true, false};
    case Joins::Both: return {isolated + 2, isolated + 3, isolated + 1, isolated, true, true};
    case Joins::Bridge: return {isolated, isolated, true, true};
    case Joins::None: break;
    }
    return PersianCharacter(isolated);
}

// A character with fewer than four forms can answer with one code for several of them, and
// Register throws on a repeated key, so repeats are dropped here.
std::u32string DistinctForms(const PersianCharacter& character)
{
    std::u32string forms;
    for (const char32_t code :
         {character.IsolatedForm(), character.FinalForm(), character.InitialForm(), character.MedialForm()}) {
        if (forms.find(code) == std::u32string::npos) {
            forms += code;
        }
    }
    return forms;
}

}  // namespace

PersianCharacterMap::PersianCharacterMap(bool convertEnglishCharacters)
    : m_ConvertEnglishCharacters(convertEnglishCharacters)
{
    for (const Definition& definition : Definitions) {
        PersianCharacter& character = this->*definition.Record;
        character = MakeCharacter(definition.Isolated, definition.Joining);
        // Display codes are keys too, so that shaped text can be looked up again, as the typing
        // converter does with its last result. The record must be filled before its forms are
        // read.
        Register(character, DistinctForms(character));
        Register(character, definition.Keys);
        if (convertEnglishCharacters) {
            Register(character, definition.KeyboardKeys);
        }
    }
    for (char32_t value = 0; value < Digits.size(); ++value) {
        PersianCharacter& digit = this->*Digits[value];
        digit.LeftToRight = true;
        // For value 5 the keys are '5', U+0665 and U+06F5, so a digit is recognised whichever set
        // is being drawn.
        Register(digit, std::u32string{U'0' + value, ArabicIndicZero + value, ExtendedArabicIndicZero + value});
    }
    UseFirstNumerics();
}

// The result points into this map and lives no longer than it. Null means an unknown code, which
// CharInfo treats as left-to-right and Shaping::Compose copies unchanged.
const PersianCharacter* PersianCharacterMap::GetMappedCharacter(char32_t code) const
{
    const auto found = m_Map.find(code);
    return found != m_Map.end() ? found->second : nullptr;
}

void PersianCharacterMap::UseFirstNumerics()
{
    UseNumerics(ArabicIndicZero);
}

void PersianCharacterMap::UseSecondNumerics()
{
    UseNumerics(ExtendedArabicIndicZero);
}

// The keys and record addresses stay as they are, so the switch needs no new registration and
// reaches every converter that shares the map.
void PersianCharacterMap::UseNumerics(char32_t zero)
{
    for (char32_t value = 0; value < Digits.size(); ++value) {
        (this->*Digits[value]).SetData(zero + value);
    }
}

void PersianCharacterMap::Register(const PersianCharacter& character, std::u32string_view keys)
{
    for (const char32_t key : keys) {
        // emplace leaves an existing entry alone and reports false, so an ambiguous key ends
        // construction with an exception instead of silently losing one of its meanings.
        if (!m_Map.emplace(key, &character).second) {
            throw std::invalid_argument("Key exist " + Utf8::Encode(std::u32string(1, key)));
        }
    }
}

}  // namespace Thalor::Framework::Text
