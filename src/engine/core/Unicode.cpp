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

bool IsInRanges(std::span<const CodeRange> ranges, char32_t code)
{
    const auto found = std::ranges::lower_bound(ranges, code, {}, &CodeRange::Last);
    return found != ranges.end() && found->First <= code;
}

/// Every text is shaped and laid out each time it changes, so the characters of the basic plane, which nearly every
/// text is made of, are looked up in one step: the bidirectional class in the low five bits, the joining type above,
/// and each property that is a set of ranges in a bit of its own. The tables are filled before the program starts; a
/// look-up made earlier than that searches the ranges.
constexpr char32_t PlaneSize = 0x10000;
constexpr int JoiningShift = 5;
constinit std::array<std::uint8_t, PlaneSize> Plane{};
constinit bool IsPlaneFilled = false;

/// The characters of the basic plane that lie in a set of ranges, one bit each.
class PlaneSet {
public:
    constexpr PlaneSet(const CodeRange* ranges, const std::size_t& count) : m_Ranges(ranges), m_Count(count) {}

    void Fill()
    {
        for (const CodeRange& range : Ranges()) {
            for (char32_t code = range.First; code <= range.Last && code < PlaneSize; ++code)
                m_Bits[code / 64] |= std::uint64_t{1} << (code % 64);
        }
    }

    bool Has(char32_t code) const
    {
        return code < PlaneSize && IsPlaneFilled ? (m_Bits[code / 64] >> (code % 64) & 1) != 0
                                                 : IsInRanges(Ranges(), code);
    }

private:
    std::span<const CodeRange> Ranges() const { return {m_Ranges, m_Count}; }

    const CodeRange* m_Ranges;
    /// By reference: the tables' sizes are set in another file, before the program starts.
    const std::size_t& m_Count;
    std::array<std::uint64_t, PlaneSize / 64> m_Bits{};
};

constinit PlaneSet Ignorables(DefaultIgnorables, DefaultIgnorableCount);
constinit PlaneSet EmojiPresentationSet(EmojiPresentations, EmojiPresentationCount);
constinit PlaneSet PictographSet(Pictographs, PictographCount);
constinit PlaneSet MarkSet(Marks, MarkCount);

const bool PlaneFiller = [] {
    for (char32_t code = 0; code < PlaneSize; ++code) {
        Plane[code] = static_cast<std::uint8_t>(static_cast<int>(SearchBidiClass(code)) |
                                                static_cast<int>(SearchJoiningType(code)) << JoiningShift);
    }
    for (PlaneSet* set : {&Ignorables, &EmojiPresentationSet, &PictographSet, &MarkSet})
        set->Fill();
    IsPlaneFilled = true;
    return true;
}();

bool IsSelector(char32_t code)
{
    return code == TextPresentationSelector || code == EmojiPresentationSelector;
}

bool IsRegionalIndicator(char32_t code)
{
    return code >= FirstRegionalIndicator && code <= LastRegionalIndicator;
}

bool IsKeycapBase(char32_t code)
{
    return code == U'#' || code == U'*' || (code >= U'0' && code <= U'9');
}

/// A variation selector, a skin tone, or a tag of a subdivision's flag.
bool ModifiesPictograph(char32_t code)
{
    constexpr char32_t FirstSkinTone = 0x1F3FB, LastSkinTone = 0x1F3FF;
    constexpr char32_t FirstTag = 0xE0020, LastTag = 0xE007F;
    return IsSelector(code) || (code >= FirstSkinTone && code <= LastSkinTone) || (code >= FirstTag && code <= LastTag);
}

std::size_t KeycapLength(std::span<const char32_t> codes)
{
    std::size_t length = 1;
    if (length < codes.size() && IsSelector(codes[length]))
        ++length;
    if (length < codes.size() && codes[length] == CombiningKeycap)
        ++length;
    return length;
}

std::size_t PictographSequenceLength(std::span<const char32_t> codes)
{
    std::size_t length = 1;
    while (length < codes.size()) {
        if (ModifiesPictograph(codes[length]))
            ++length;
        else if (codes[length] == ZeroWidthJoiner && length + 1 < codes.size() && IsPictograph(codes[length + 1]))
            length += 2;
        else
            break;
    }
    return length;
}

bool IsControl(char32_t code)
{
    constexpr char32_t Delete = 0x7F, LastControl = 0x9F;
    return code < U' ' || (code >= Delete && code <= LastControl);
}

/// What goes on the character before it, which the layout draws no room for.
bool ExtendsCluster(char32_t code)
{
    return IsMark(code) || code == ZeroWidthJoiner || code == ZeroWidthNonJoiner;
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
    return Ignorables.Has(code);
}

bool IsEmojiPresentation(char32_t code)
{
    return EmojiPresentationSet.Has(code);
}

bool IsPictograph(char32_t code)
{
    return PictographSet.Has(code);
}

bool IsMark(char32_t code)
{
    return MarkSet.Has(code);
}

std::size_t ClusterLength(std::span<const char32_t> codes)
{
    if (codes.empty())
        return 0;
    if (IsControl(codes[0]))
        return 1;
    std::size_t length = EmojiSequenceLength(codes);
    while (length < codes.size() && ExtendsCluster(codes[length]))
        ++length;
    return length;
}

std::size_t SearchEmojiSequence(std::span<const char32_t> codes)
{
    if (IsRegionalIndicator(codes[0]))
        return IsRegionalIndicator(codes[1]) ? 2 : 1;
    if (IsKeycapBase(codes[0]))
        return KeycapLength(codes);
    return IsPictograph(codes[0]) ? PictographSequenceLength(codes) : 1;
}

const Unicode::PresentationForms* PresentationFormsOf(char32_t code)
{
    const ArabicForms* found =
        FindEntry<ArabicForms, &ArabicForms::Base>(std::span(Tables::PresentationForms, PresentationFormCount), code);
    return found ? &found->Forms : nullptr;
}

}  // namespace Thalor::Engine::Unicode
