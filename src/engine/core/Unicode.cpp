#include "engine/core/Unicode.h"

#include <algorithm>
#include <array>
#include <span>

namespace Thalor::Engine::Unicode {
namespace {

using namespace Tables;

BidiClass SearchBidiClass(char32_t code)
{
    const std::span starts(BidiClassStarts, BidiClassStartCount);
    const auto after = std::ranges::upper_bound(starts, code, {}, &ClassStart::First);
    return static_cast<BidiClass>((after - 1)->Class);
}

JoiningType SearchJoiningType(char32_t code)
{
    const std::span ranges(JoiningRanges, JoiningRangeCount);
    const auto found = std::ranges::lower_bound(ranges, code, {}, &JoiningRange::Last);
    return found != ranges.end() && found->First <= code ? static_cast<JoiningType>(found->Type)
                                                         : JoiningType::NonJoining;
}

/// Every text is shaped and laid out each time it changes, so the characters of the basic plane, which nearly every
/// text is made of, are looked up in one step: the bidirectional class in the low five bits, the joining type above.
/// The table is filled before the program starts; a look-up made earlier than that searches the ranges.
constexpr char32_t PlaneSize = 0x10000;
constexpr int JoiningShift = 5;
constinit std::array<std::uint8_t, PlaneSize> Plane{};
constinit std::array<std::uint64_t, PlaneSize / 64> PlaneIgnorables{};
constinit bool IsPlaneFilled = false;

const bool PlaneFiller = [] {
    for (char32_t code = 0; code < PlaneSize; ++code) {
        Plane[code] = static_cast<std::uint8_t>(static_cast<int>(SearchBidiClass(code)) |
                                                static_cast<int>(SearchJoiningType(code)) << JoiningShift);
    }
    for (const CodeRange& range : std::span(DefaultIgnorables, DefaultIgnorableCount)) {
        for (char32_t code = range.First; code <= range.Last && code < PlaneSize; ++code)
            PlaneIgnorables[code / 64] |= std::uint64_t{1} << (code % 64);
    }
    IsPlaneFilled = true;
    return true;
}();

bool IsInRanges(std::span<const CodeRange> ranges, char32_t code)
{
    const auto found = std::ranges::lower_bound(ranges, code, {}, &CodeRange::Last);
    return found != ranges.end() && found->First <= code;
}

bool SearchIgnorables(char32_t code)
{
    return IsInRanges(std::span(DefaultIgnorables, DefaultIgnorableCount), code);
}

template <typename Entry, auto Key>
const Entry* FindEntry(std::span<const Entry> entries, char32_t code)
{
    const auto found = std::ranges::lower_bound(entries, code, {}, Key);
    return found != entries.end() && (*found).*Key == code ? &*found : nullptr;
}

}  // namespace

BidiClass BidiClassOf(char32_t code)
{
    constexpr int ClassMask = (1 << JoiningShift) - 1;
    return code < PlaneSize && IsPlaneFilled ? static_cast<BidiClass>(Plane[code] & ClassMask) : SearchBidiClass(code);
}

JoiningType JoiningTypeOf(char32_t code)
{
    return code < PlaneSize && IsPlaneFilled ? static_cast<JoiningType>(Plane[code] >> JoiningShift)
                                             : SearchJoiningType(code);
}

char32_t MirrorOf(char32_t code)
{
    const MirrorPair* found = FindEntry<MirrorPair, &MirrorPair::Code>(std::span(Mirrors, MirrorCount), code);
    return found ? found->Pair : code;
}

Bracket BracketOf(char32_t code)
{
    const BracketPair* found = FindEntry<BracketPair, &BracketPair::Code>(std::span(Brackets, BracketCount), code);
    return found ? Bracket{found->Pair, static_cast<BracketType>(found->Type)} : Bracket{};
}

bool IsDefaultIgnorable(char32_t code)
{
    return code < PlaneSize && IsPlaneFilled ? (PlaneIgnorables[code / 64] >> (code % 64) & 1) != 0
                                             : SearchIgnorables(code);
}

bool IsEmojiPresentation(char32_t code)
{
    return IsInRanges(std::span(EmojiPresentations, EmojiPresentationCount), code);
}

bool IsPictograph(char32_t code)
{
    return IsInRanges(std::span(Pictographs, PictographCount), code);
}

const Unicode::PresentationForms* PresentationFormsOf(char32_t code)
{
    const ArabicForms* found =
        FindEntry<ArabicForms, &ArabicForms::Base>(std::span(Tables::PresentationForms, PresentationFormCount), code);
    return found ? &found->Forms : nullptr;
}

}  // namespace Thalor::Engine::Unicode
