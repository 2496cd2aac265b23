#include "framework/core/text/PersianTextFieldConverter.h"

#include "engine/core/Utf8.h"
#include "framework/core/collections/ArrayUtil.h"

#include <algorithm>

namespace Thalor::Framework::Text {
namespace {

/// Marks what the edit left untouched: the text's common prefix and common suffix with the last result.
void MarkOld(std::span<CharInfo> chars, std::u32string_view last)
{
    std::size_t prefix = 0;
    while (prefix < chars.size() && prefix < last.size() && chars[prefix].SourceChar == last[prefix]) {
        chars[prefix++].IsReversed = true;
    }
    if (prefix == chars.size()) {
        return;
    }
    last.remove_prefix(prefix);
    for (auto info = chars.rbegin(); info != chars.rend() && last.ends_with(info->SourceChar); ++info) {
        info->IsReversed = true;
        last.remove_suffix(1);
    }
}

/// Moves each new left-to-right character to its mirror place within the block of old ones around it.
void FixLeftToRight(std::span<CharInfo> chars)
{
    const auto isOldLeftToRight = [](const CharInfo& info) { return info.IsReversed && info.IsLeftToRight(); };
    for (auto slot = chars.begin(); slot != chars.end(); ++slot) {
        if (slot->IsReversed || !slot->IsLeftToRight()) {
            continue;
        }
        const auto first = std::find_if_not(std::make_reverse_iterator(slot), chars.rend(), isOldLeftToRight).base();
        const auto last = std::find_if_not(slot + 1, chars.end(), isOldLeftToRight) - 1;
        const auto mirror = first + (last - slot);
        slot->IsReversed = true;
        if (mirror > slot) {
            std::rotate(slot, slot + 1, mirror + 1);
        } else {
            std::rotate(mirror, slot, slot + 1);
        }
    }
}

}  // namespace

PersianTextFieldConverter::PersianTextFieldConverter(std::shared_ptr<const IPersianCharacterMap> characterMap,
                                                     int maxLength)
    : m_CharacterMap(Shaping::RequireMap(std::move(characterMap))),
      m_SourceChars(std::max(Shaping::MinimumCapacity, maxLength)), m_RepositionedChars(m_SourceChars.size())
{}

std::string PersianTextFieldConverter::Convert(std::string_view source)
{
    if (source.empty() || source == LastConvertedText) {
        return LastConvertedText = source;
    }
    const std::u32string edited = Utf8::Decode(source);
    const std::u32string previous = Utf8::Decode(LastConvertedText);
    std::u32string_view text = edited;
    std::u32string_view last = previous;
    RedirectDeletion(text, last);

    const std::span<CharInfo> chars = Shaping::Describe(text, *m_CharacterMap, m_SourceChars);
    MarkOld(chars, last);
    const std::span<CharInfo> displayed = Place(chars);
    FixLeftToRight(displayed);
    Shaping::ChooseForms(displayed);
    const auto ligatures = ConvertLigature ? Shaping::DefaultLigatures() : std::span<const Ligature>();
    return LastConvertedText = Utf8::Encode(Shaping::Compose(displayed, ligatures));
}

std::string PersianTextFieldConverter::TextToSave() const
{
    return ArrayUtil::Reverse(LastConvertedText);
}

/// The caret stands at the right-hand end, but the letter typed last stands at the left-hand one.
void PersianTextFieldConverter::RedirectDeletion(std::u32string_view& text, std::u32string_view& last) const
{
    const std::size_t position = last.size() == text.size() + 1 ? last.find(text) : std::u32string_view::npos;
    if (position == std::u32string_view::npos) {
        return;
    }
    const PersianCharacter* rightmost = m_CharacterMap->GetMappedCharacter(last.back());
    if (position > 0 || !rightmost || rightmost->LeftToRight) {
        last.remove_suffix(1);
    } else {
        last.remove_prefix(1);
    }
    text = last;
}

/// New characters go to the mirror of the place they were typed at; the old ones fill the rest in their order.
std::span<CharInfo> PersianTextFieldConverter::Place(std::span<const CharInfo> chars)
{
    m_RepositionedChars.assign(chars.rbegin(), chars.rend());
    auto old = chars.begin();
    for (CharInfo& slot : m_RepositionedChars) {
        if (slot.IsReversed) {
            old = std::ranges::find_if(old, chars.end(), &CharInfo::IsReversed);
            slot = *old++;
        }
    }
    return m_RepositionedChars;
}

}  // namespace Thalor::Framework::Text
