#include "framework/core/text/Shaping.h"

#include <stdexcept>

namespace Thalor::Framework::Text::Shaping {
namespace {

/// Stands for the zero-width joiner, which asks both its neighbours to join it.
const PersianCharacter JoinCauser(0x200D, 0x200D, true, true);

/// The nearest letter in `step` direction that a join can reach, stepping over marks.
const PersianCharacter* JoiningNeighbour(std::span<const CharInfo> displayed, std::size_t from, std::ptrdiff_t step)
{
    for (auto i = static_cast<std::ptrdiff_t>(from) + step; i >= 0 && i < std::ssize(displayed); i += step) {
        const CharInfo& info = displayed[static_cast<std::size_t>(i)];
        if (info.SourceChar == ZeroWidthJoiner) {
            return &JoinCauser;
        }
        if (!IsTransparent(info.Character ? info.Character->IsolatedForm() : info.SourceChar)) {
            return info.Character;
        }
    }
    return nullptr;
}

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

bool IsTransparent(char32_t code)
{
    return (code >= 0x0610 && code <= 0x061A) || (code >= 0x064B && code <= 0x065F) || code == 0x0670 ||
           (code >= 0x06D6 && code <= 0x06DC) || (code >= 0x06DF && code <= 0x06E4) || code == 0x06E7 ||
           code == 0x06E8 || (code >= 0x06EA && code <= 0x06ED);
}

// A mark sits on its letter and takes no place in the word: بَد and مُحَمَّد are written joined with their vowels, so
// the letters on both sides of a mark join each other as if it were not there. The mark itself keeps its place.
void ChooseForms(std::span<CharInfo> displayed)
{
    for (std::size_t i = 0; i < displayed.size(); ++i) {
        if (const PersianCharacter* character = displayed[i].Character) {
            displayed[i].Form =
                FormBetween(JoiningNeighbour(displayed, i, +1), *character, JoiningNeighbour(displayed, i, -1));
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
