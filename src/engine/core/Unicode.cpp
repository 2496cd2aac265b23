#include "engine/core/Unicode.h"

#include <algorithm>
#include <array>
#include <span>

namespace Thalor::Engine::Unicode {
namespace {

using namespace Tables;

/// The classes of ASCII, which most texts are mostly made of, without a search.
const std::array<BidiClass, 128> AsciiClasses = [] {
    std::array<BidiClass, 128> classes{};
    const std::span starts(BidiClassStarts, BidiClassStartCount);
    for (char32_t code = 0; code < classes.size(); ++code) {
        const auto after = std::ranges::upper_bound(starts, code, {}, &ClassStart::First);
        classes[code] = static_cast<BidiClass>((after - 1)->Class);
    }
    return classes;
}();

template <typename Entry, auto Key>
const Entry* FindEntry(std::span<const Entry> entries, char32_t code)
{
    const auto found = std::ranges::lower_bound(entries, code, {}, Key);
    return found != entries.end() && (*found).*Key == code ? &*found : nullptr;
}

}  // namespace

BidiClass BidiClassOf(char32_t code)
{
    if (code < AsciiClasses.size())
        return AsciiClasses[code];
    const std::span starts(BidiClassStarts, BidiClassStartCount);
    const auto after = std::ranges::upper_bound(starts, code, {}, &ClassStart::First);
    return static_cast<BidiClass>((after - 1)->Class);
}

JoiningType JoiningTypeOf(char32_t code)
{
    if (code < 0x00AD)
        return JoiningType::NonJoining;
    const std::span ranges(JoiningRanges, JoiningRangeCount);
    const auto found = std::ranges::lower_bound(ranges, code, {}, &JoiningRange::Last);
    return found != ranges.end() && found->First <= code ? static_cast<JoiningType>(found->Type)
                                                         : JoiningType::NonJoining;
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
    if (code < 0x00AD)
        return false;
    const std::span ranges(DefaultIgnorables, DefaultIgnorableCount);
    const auto found = std::ranges::lower_bound(ranges, code, {}, &CodeRange::Last);
    return found != ranges.end() && found->First <= code;
}

const Unicode::PresentationForms* PresentationFormsOf(char32_t code)
{
    const ArabicForms* found =
        FindEntry<ArabicForms, &ArabicForms::Base>(std::span(Tables::PresentationForms, PresentationFormCount), code);
    return found ? &found->Forms : nullptr;
}

}  // namespace Thalor::Engine::Unicode
