#pragma once

#include <string>
#include <string_view>

namespace Thalor::Engine::Utf8 {

/// Stands for bytes that are not UTF-8 and for values that are no character.
inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

/// The text without the byte-order mark that some writers put in front.
inline std::string_view SkipByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// In characters.
size_t Length(std::string_view text);

/// Whether the bytes are UTF-8 throughout.
bool IsValid(std::string_view text);

/// By Unicode's classes, not only ASCII's, and free of the process's locale.
bool IsLetterOrDigit(char32_t character);
/// Every character in its small form, by Unicode's simple mappings.
std::string ToLower(std::string_view text);

}  // namespace Thalor::Engine::Utf8
