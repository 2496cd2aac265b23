#include "framework/core/text/Shaping.h"

#include <stdexcept>

namespace Thalor::Framework::Text::Shaping {
namespace {

PersianCharacterForm FormBetween(const PersianCharacter* previous, const PersianCharacter& character,
                                 const PersianCharacter* next)
{
    const bool joinsPrevious = previous && previous->CanStickToNext;
    const bool joinsNext = next && next->CanStickToPrevious && character.CanStickToNext;
    if (joinsPrevious) {
        return joinsNext ? PersianCharacterForm::Medial : PersianCharacterForm::Final;
    }
    return joinsNext ? PersianCharacterForm::Initial : PersianCharacterForm::Isolated;
}

void Apply(const Ligature& ligature, std::u32string& text)
{
    for (auto at = text.find(ligature.Source); at != std::u32string::npos;
         at = text.find(ligature.Source, at + ligature.Replace.size())) {
        text.replace(at, ligature.Source.size(), ligature.Replace);
    }
}

}  // namespace

std::shared_ptr<const IPersianCharacterMap> RequireMap(std::shared_ptr<const IPersianCharacterMap> map)
{
    if (!map) {
        throw std::invalid_argument("Invalid IPersianCharacterMap for PersianTextConverter");
    }
    return map;
}

std::span<CharInfo> Describe(std::u32string_view text, const IPersianCharacterMap& map, std::vector<CharInfo>& buffer)
{
    if (buffer.size() < text.size()) {
        buffer.resize(text.size());
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer[i] = {.SourceChar = text[i], .Character = map.GetMappedCharacter(text[i])};
    }
    return std::span(buffer).first(text.size());
}

void ChooseForms(std::span<CharInfo> displayed)
{
    for (std::size_t i = 0; i < displayed.size(); ++i) {
        if (const PersianCharacter* character = displayed[i].Character) {
            const PersianCharacter* previous = i + 1 < displayed.size() ? displayed[i + 1].Character : nullptr;
            const PersianCharacter* next = i > 0 ? displayed[i - 1].Character : nullptr;
            displayed[i].Form = FormBetween(previous, *character, next);
        }
    }
}

std::u32string Compose(std::span<const CharInfo> displayed, std::span<const Ligature> ligatures)
{
    std::u32string text;
    text.reserve(displayed.size());
    for (const CharInfo& info : displayed) {
        text += info.Character ? (*info.Character)[info.Form] : info.SourceChar;
    }
    for (const Ligature& ligature : ligatures) {
        Apply(ligature, text);
    }
    return text;
}

const std::vector<Ligature>& DefaultLigatures()
{
    static const std::vector<Ligature> ligatures = {
        {U"\uFE8E\uFEDF", U"\uFEFB"},
        {U"\uFE8E\uFEE0", U"\uFEFC"},
        {U"\uFEEA\uFEE0\uFEDF\uFE8D", U"\uFDF2"},
    };
    return ligatures;
}

}  // namespace Thalor::Framework::Text::Shaping
