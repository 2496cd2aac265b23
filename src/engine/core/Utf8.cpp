/*
 * Turns UTF-8 bytes into code points and back, and sorts and lowercases characters by Unicode's
 * classes. Next is the one decoder: Decode, Length, IsValid and ToLower walk a text by calling it
 * until the offset reaches the end. Append is its counterpart for writing, used by Encode and
 * ToLower. Bad input raises no error but becomes Replacement on either path.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace Thalor::Engine::Utf8 {
namespace {

/// The first character that needs so many bytes.
constexpr std::array<char32_t, 5> FirstOfLength{0, 0, 0x80, 0x800, 0x10000};

// The range 0xD800 to 0xDFFF holds UTF-16's surrogates, which are code points but no characters.
bool IsCharacter(char32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// Unicode's character classes, asked of a locale of their own so that the process's locale does not matter. Null
/// where the system has none, and then only ASCII is known.
locale_t UnicodeClasses()
{
    // Created on the first call and kept for the rest of the process, so callers must not free it.
    static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return classes;
}

bool IsAscii(char32_t character)
{
    return character < 0x80;
}

}  // namespace

// The offset moves past the lead and those continuation bytes that fit, never past the byte that
// breaks a sequence. E2 82 41 thus gives one Replacement and then 'A'.
char32_t Next(std::string_view text, size_t& offset)
{
    const auto lead = uint8_t(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // The mask strips the length bits from the lead. For E2 82 AC the length is 3 and the mask
    // 0x0F, leaving 2; the next two bytes add six bits each, for 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (offset == text.size() || std::countl_one(uint8_t(text[offset])) != 1)
            return Replacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    // A value that would have fitted in fewer bytes is refused: C0 80 decodes to 0, below the 0x80
    // that two bytes start at.
    return character >= FirstOfLength[length] && IsCharacter(character) ? character : Replacement;
}

void Append(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = Replacement;
    if (character < FirstOfLength[2])
        return text.push_back(char(character));

    const int length = character < FirstOfLength[3] ? 2 : (character < FirstOfLength[4] ? 3 : 4);
    // The low byte of 0xFF00 >> length is the lead's marker: 0xE0 for three bytes, and 0x20AC >>
    // 12 adds 2 to make 0xE2.
    text.push_back(char(0xFF00 >> length | character >> 6 * (length - 1)));
    for (int i = length - 2; i >= 0; --i)
        text.push_back(char(0x80 | (character >> 6 * i & 0x3F)));
}

std::u32string Decode(std::string_view text)
{
    std::u32string decoded;
    for (size_t offset = 0; offset < text.size();)
        decoded.push_back(Next(text, offset));
    return decoded;
}

std::string Encode(std::u32string_view text)
{
    std::string encoded;
    for (const char32_t character : text)
        Append(encoded, character);
    return encoded;
}

size_t Length(std::string_view text)
{
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

bool IsValid(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // A properly encoded U+FFFD also comes back as Replacement, so the bytes consumed tell it
        // from an error.
        if (Next(text, offset) == Replacement && text.substr(start, offset - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

bool IsLetterOrDigit(char32_t character)
{
    if (IsAscii(character))
        return (character >= '0' && character <= '9') || ((character | 0x20) >= 'a' && (character | 0x20) <= 'z');
    const locale_t classes = UnicodeClasses();
    return classes && iswalnum_l(wint_t(character), classes);
}

std::string ToLower(std::string_view text)
{
    // Without a locale, characters beyond ASCII are copied unchanged. Malformed bytes come out as
    // encoded Replacements, so the result can be longer than the input.
    const locale_t classes = UnicodeClasses();
    std::string lower;
    lower.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        char32_t character = Next(text, offset);
        if (IsAscii(character))
            character = character >= 'A' && character <= 'Z' ? character + 0x20 : character;
        else if (classes)
            character = char32_t(towlower_l(wint_t(character), classes));
        Append(lower, character);
    }
    return lower;
}

}  // namespace Thalor::Engine::Utf8
