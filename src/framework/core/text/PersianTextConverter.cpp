/*
 * Turns text from reading order into the sequence of codes to draw from left to right. Each
 * character gets a record, the records are reversed and given joined forms, left-to-right runs are
 * turned back, and ligatures are applied to the finished codes. The records live in the
 * converter's own buffer, so one converter serves one call at a time.
 */
#include "framework/core/text/PersianTextConverter.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace Thalor::Framework::Text {
namespace {

bool IsSpace(const CharInfo& info)
{
    return info.SourceChar == U' ';
}

/// Puts the left-to-right runs of a reversed text back into their own order. Spaces count only inside a run, or at
/// the end of one that ends the text.
void RestoreLeftToRightRuns(std::span<CharInfo> chars)
{
    const auto opensRun = [](const CharInfo& info) { return info.IsLeftToRight() && !IsSpace(info); };
    const auto continuesRun = [](const CharInfo& info) { return info.IsLeftToRight() || IsSpace(info); };

    auto first = std::ranges::find_if(chars, opensRun);
    while (first != chars.end()) {
        const auto closer = std::find_if_not(first, chars.end(), continuesRun);
        auto last = closer;
        // With "21 " before a letter, the run shrinks to "21" and the space stays put. The loop
        // stops at `first` at the latest, which is not a space.
        while (closer != chars.end() && IsSpace(*(last - 1))) {
            --last;
        }
        std::reverse(first, last);
        first = std::find_if(closer, chars.end(), opensRun);
    }
}

}  // namespace

PersianTextConverter::PersianTextConverter(std::shared_ptr<const IPersianCharacterMap> characterMap, int maxLength)
    : m_CharacterMap(Shaping::RequireMap(std::move(characterMap))),
      m_SourceChars(std::max(Shaping::MinimumCapacity, maxLength))
{}

std::string PersianTextConverter::Convert(std::string_view source)
{
    return Utf8::Encode(Convert(Utf8::Decode(source)));
}

std::u32string PersianTextConverter::Convert(std::u32string_view source)
{
    const std::span<CharInfo> chars = Shaping::Describe(source, *m_CharacterMap, m_SourceChars);
    std::ranges::reverse(chars);
    // Needs the fully reversed order, where the previous character is on the right; turning runs
    // back first could move a zero-width joiner away from its letter.
    Shaping::ChooseForms(chars);
    RestoreLeftToRightRuns(chars);
    return Shaping::Compose(chars, ConvertLigature ? m_Ligatures : std::span<const Ligature>());
}

void PersianTextConverter::AddLigature(std::u32string source, std::u32string replace)
{
    // An empty source would match at every place, and the replacing loop in Shaping would not end.
    if (source.empty()) {
        throw std::invalid_argument("A ligature needs a source");
    }
    m_Ligatures.push_back({std::move(source), std::move(replace)});
}

}  // namespace Thalor::Framework::Text
