/*
 * Works out the direction of each character in a right-to-left paragraph and the order in which to
 * draw them. ResolveLevels sets explicit levels, chains stretches of equal level into sequences
 * that skip over isolates, has a SequenceResolver settle the classes within a sequence, and turns
 * the settled classes into final levels. Reorder then takes these levels and reverses stretches of
 * indices. Classes are settled in a copy inside the Workspace, because later steps still need to
 * know what a character was at first.
 */
#include "framework/core/text/Bidi.h"

#include <algorithm>
#include <array>

namespace Thalor::Framework::Text::Bidi {
namespace {

using Engine::Unicode::BracketOf;
using Engine::Unicode::BracketType;
using C = BidiClass;

constexpr std::uint8_t ParagraphLevel = 1;
constexpr std::uint8_t MaxDepth = 125;
constexpr std::size_t MaxOpenBrackets = 63;
// Means "no partner" in the matches and "in no run" in the run table, where it marks the
// characters taken out.
constexpr std::uint32_t None = 0xFFFFFFFF;

bool IsRemovedClass(C type)
{
    return type == C::LRE || type == C::RLE || type == C::LRO || type == C::RLO || type == C::PDF || type == C::BN;
}

bool IsIsolateInitiator(C type)
{
    return type == C::LRI || type == C::RLI || type == C::FSI;
}

bool IsNeutralOrIsolate(C type)
{
    return type == C::B || type == C::S || type == C::WS || type == C::ON || IsIsolateInitiator(type) || type == C::PDI;
}

/// Numbers count as right-to-left among neutrals and brackets.
C StrongOf(C type)
{
    return type == C::EN || type == C::AN ? C::R : type;
}

C DirectionOf(std::uint8_t level)
{
    return level % 2 != 0 ? C::R : C::L;
}

/// A bracket and its canonical twin are one: U+2329 and U+3008 open the same pair.
char32_t CanonicalBracket(char32_t code)
{
    return code == 0x2329 ? 0x3008 : code == 0x232A ? 0x3009 : code;
}

/// Whether the first strong character of the isolate that starts after `begin` runs right to left.
bool IsolateIsRightToLeft(std::span<const BidiClass> classes, std::size_t begin)
{
    // Counts isolates nested inside this one. Their letters have no say, and a PDI met at depth 0
    // closes the isolate itself.
    int depth = 0;
    for (std::size_t i = begin; i < classes.size(); ++i) {
        const C type = classes[i];
        if (IsIsolateInitiator(type)) {
            ++depth;
        } else if (type == C::PDI) {
            if (depth-- == 0)
                return false;
        } else if (type == C::B) {
            return false;
        } else if (depth == 0 && (type == C::L || type == C::R || type == C::AL)) {
            return type != C::L;
        }
    }
    return false;
}

// One open embedding, override or isolate. The Isolate flag keeps a PDF from closing an isolate
// and shows a PDI how far down to pop.
struct StackEntry {
    std::uint8_t Level;
    C Override;  ///< ON when there is none.
    bool Isolate;
};

/// Rules X1 to X8: levels from the explicit codes, and the classes that overrides impose.
void ResolveExplicit(std::span<const BidiClass> classes, std::span<std::uint8_t> levels, std::span<BidiClass> types)
{
    // A push always raises the level, which starts at 1 and may not pass MaxDepth, so the stack
    // cannot outgrow this array.
    std::array<StackEntry, MaxDepth + 2> stack{};
    std::size_t depth = 1;
    stack[0] = {ParagraphLevel, C::ON, false};
    // Openers that are not pushed are counted, so that their closing codes use up the count and
    // leave the stack alone.
    int overflowIsolates = 0;
    int overflowEmbeddings = 0;
    int validIsolates = 0;
    const auto top = [&]() -> const StackEntry& { return stack[depth - 1]; };
    const auto take = [&](std::size_t i) {
        levels[i] = top().Level;
        if (top().Override != C::ON)
            types[i] = top().Override;
    };

    for (std::size_t i = 0; i < classes.size(); ++i) {
        const C type = classes[i];
        switch (type) {
        case C::RLE:
        case C::LRE:
        case C::RLO:
        case C::LRO: {
            levels[i] = top().Level;
            const bool rightToLeft = type == C::RLE || type == C::RLO;
            // The next odd level for right to left, the next even one for left to right: level 1
            // leads to 3 or 2, level 2 leads to 3 or 4.
            const auto level = static_cast<std::uint8_t>(rightToLeft ? (top().Level + 1) | 1 : (top().Level + 2) & ~1);
            if (level <= MaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
                const C imposed = type == C::RLO ? C::R : type == C::LRO ? C::L : C::ON;
                stack[depth++] = {level, imposed, false};
            } else if (overflowIsolates == 0) {
                // Not counted inside an overflowed isolate, where a PDF is ignored as well.
                ++overflowEmbeddings;
            }
            break;
        }
        case C::RLI:
        case C::LRI:
        case C::FSI: {
            // Taken before the push: the initiator belongs to the text around the isolate, not to
            // its contents.
            take(i);
            const bool rightToLeft = type == C::RLI || (type == C::FSI && IsolateIsRightToLeft(classes, i + 1));
            const auto level = static_cast<std::uint8_t>(rightToLeft ? (top().Level + 1) | 1 : (top().Level + 2) & ~1);
            if (level <= MaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
                ++validIsolates;
                stack[depth++] = {level, C::ON, true};
            } else {
                ++overflowIsolates;
            }
            break;
        }
        case C::PDI:
            if (overflowIsolates > 0) {
                --overflowIsolates;
            } else if (validIsolates > 0) {
                // Embeddings left open inside the isolate end with it, both the counted ones here
                // and the pushed ones in the loop below. The loop finds an isolate entry because
                // validIsolates is above zero.
                overflowEmbeddings = 0;
                while (!top().Isolate)
                    --depth;
                --depth;
                --validIsolates;
            }
            // After the pop, so that a PDI gets the same level as the initiator it closes.
            take(i);
            break;
        case C::PDF:
            levels[i] = top().Level;
            if (overflowIsolates > 0) {
            } else if (overflowEmbeddings > 0) {
                --overflowEmbeddings;
            } else if (!top().Isolate && depth >= 2) {
                --depth;
            }
            break;
        case C::B: levels[i] = ParagraphLevel; break;
        case C::BN: levels[i] = top().Level; break;
        default: take(i);
        }
    }
}

/// Pairs every isolate initiator with its PDI, in both directions.
void MatchIsolates(std::span<const BidiClass> classes, std::vector<std::uint32_t>& matches,
                   std::vector<std::uint32_t>& open)
{
    // Initiators without a PDI and PDIs without an initiator keep None. The open ones form a
    // stack, so a PDI closes the innermost.
    matches.assign(classes.size(), None);
    open.clear();
    for (std::uint32_t i = 0; i < classes.size(); ++i) {
        if (IsIsolateInitiator(classes[i])) {
            open.push_back(i);
        } else if (classes[i] == C::PDI && !open.empty()) {
            matches[open.back()] = i;
            matches[i] = open.back();
            open.pop_back();
        } else if (classes[i] == C::B) {
            open.clear();
        }
    }
}

// Settles the classes of one sequence, writing them into m_Types. Places count within the sequence
// and m_Sequence maps them to paragraph indices, so neighbours here can lie far apart in the text,
// as an initiator and its PDI do. m_Sos and m_Eos serve as the neighbours beyond the two ends. It
// holds views and a reference, so the caller's buffers must outlive it.
class SequenceResolver {
public:
    SequenceResolver(std::span<const char32_t> codes, std::span<const BidiClass> classes, std::span<BidiClass> types,
                     std::span<const std::uint32_t> sequence,
                     std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs, C sos, C eos, std::uint8_t level)
        : m_Codes(codes), m_Classes(classes), m_Types(types), m_Sequence(sequence), m_Pairs(pairs), m_Sos(sos),
          m_Eos(eos), m_Direction(DirectionOf(level))
    {}

    // The order matters. Brackets need the weak classes settled, since numbers inside them count
    // as strong, and the neutral pass takes up the brackets that got no direction.
    void Resolve()
    {
        ResolveWeak();
        ResolveBrackets();
        ResolveNeutrals();
    }

private:
    C& TypeAt(std::size_t place) { return m_Types[m_Sequence[place]]; }

    void ResolveWeak()
    {
        const std::size_t size = m_Sequence.size();
        C previous = m_Sos;
        for (std::size_t k = 0; k < size; ++k) {  // W1
            C& type = TypeAt(k);
            // As `previous` is updated after the change, a row of marks passes on the class of the
            // character before it.
            if (type == C::NSM)
                type = IsIsolateInitiator(previous) || previous == C::PDI ? C::ON : previous;
            previous = type;
        }
        C strong = m_Sos;
        for (std::size_t k = 0; k < size; ++k) {  // W2, W3
            C& type = TypeAt(k);
            // `strong` must record AL before the lines below turn it into R, or later numbers
            // could not tell that they follow an Arabic letter.
            if (type == C::L || type == C::R || type == C::AL)
                strong = type;
            else if (type == C::EN && strong == C::AL)
                type = C::AN;
            if (type == C::AL)
                type = C::R;
        }
        for (std::size_t k = 1; k + 1 < size; ++k) {  // W4
            C& type = TypeAt(k);
            const C before = TypeAt(k - 1);
            const C after = TypeAt(k + 1);
            // A lone separator between two numbers joins them, as in 1,5. In 1,,5 neither comma
            // has a number on both sides, so both stay.
            if (type == C::ES && before == C::EN && after == C::EN)
                type = C::EN;
            else if (type == C::CS && before == after && (before == C::EN || before == C::AN))
                type = before;
        }
        for (std::size_t k = 0; k < size;) {  // W5
            if (TypeAt(k) != C::ET) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < size && TypeAt(end) == C::ET)
                ++end;
            // The whole row of terminators is judged at once, so in $$5 both signs join the
            // number, not just the nearer one.
            const bool touchesNumber = (k > 0 && TypeAt(k - 1) == C::EN) || (end < size && TypeAt(end) == C::EN);
            for (; k < end; ++k)
                TypeAt(k) = touchesNumber ? C::EN : C::ET;
        }
        // Starts afresh, since the earlier loop left the last strong class of the sequence here.
        strong = m_Sos;
        for (std::size_t k = 0; k < size; ++k) {  // W6, W7
            C& type = TypeAt(k);
            if (type == C::ES || type == C::ET || type == C::CS)
                type = C::ON;
            if (type == C::L || type == C::R)
                strong = type;
            else if (type == C::EN && strong == C::L)
                type = C::L;
        }
    }

    /// Rule N0, with the pairs found as rule BD16 says.
    void ResolveBrackets()
    {
        m_Pairs.clear();
        std::array<std::pair<char32_t, std::uint32_t>, MaxOpenBrackets> open{};
        std::size_t openCount = 0;
        for (std::uint32_t k = 0; k < m_Sequence.size(); ++k) {
            // Brackets that an override has turned into L or R take no part in pairing.
            if (TypeAt(k) != C::ON)
                continue;
            const char32_t code = m_Codes[m_Sequence[k]];
            const Engine::Unicode::Bracket bracket = BracketOf(code);
            if (bracket.Type == BracketType::Open) {
                // Too many open brackets end the search, but the pairs found so far still count.
                if (openCount == MaxOpenBrackets)
                    break;
                // Stored with the closing bracket it waits for, so that a closer is found by plain
                // comparison.
                open[openCount++] = {CanonicalBracket(bracket.Pair), k};
            } else if (bracket.Type == BracketType::Close) {
                for (std::size_t j = openCount; j-- > 0;) {
                    if (open[j].first == CanonicalBracket(code)) {
                        m_Pairs.emplace_back(open[j].second, k);
                        // Drops the matched bracket and those opened after it: in ([)] the round
                        // pair matches and the ] finds nothing.
                        openCount = j;
                        break;
                    }
                }
            }
        }
        std::ranges::sort(m_Pairs);  // By the place of the opening bracket.

        const C opposite = m_Direction == C::L ? C::R : C::L;
        // The order counts, because the class given to an earlier pair can serve as context for a
        // later one.
        for (const auto& [opening, closing] : m_Pairs) {
            bool hasEmbedding = false;
            bool hasOpposite = false;
            for (std::uint32_t k = opening + 1; k < closing; ++k) {
                const C type = StrongOf(TypeAt(k));
                hasEmbedding = hasEmbedding || type == m_Direction;
                hasOpposite = hasOpposite || type == opposite;
            }
            // Stays ON when the pair holds nothing strong, and ResolveNeutrals then decides.
            C chosen = C::ON;
            if (hasEmbedding) {
                chosen = m_Direction;
            } else if (hasOpposite) {
                // The contents run against the sequence, so what comes before decides. In a
                // right-to-left sequence, a (b) gets left-to-right brackets because of the a; with
                // nothing before the bracket and an R start they become R.
                C context = m_Sos;
                for (std::uint32_t k = opening; k-- > 0;) {
                    const C type = StrongOf(TypeAt(k));
                    if (type == C::L || type == C::R) {
                        context = type;
                        break;
                    }
                }
                chosen = context == opposite ? opposite : m_Direction;
            }
            if (chosen != C::ON) {
                SetBracket(opening, chosen);
                SetBracket(closing, chosen);
            }
        }
    }

    /// Marks on a bracket take its new class.
    void SetBracket(std::uint32_t place, C type)
    {
        TypeAt(place) = type;
        // The weak pass gave these marks the bracket's ON, so the original classes have to tell
        // that they are marks.
        for (std::size_t k = place + 1; k < m_Sequence.size() && m_Classes[m_Sequence[k]] == C::NSM; ++k)
            TypeAt(k) = type;
    }

    void ResolveNeutrals()
    {
        const std::size_t size = m_Sequence.size();
        for (std::size_t k = 0; k < size;) {
            if (!IsNeutralOrIsolate(TypeAt(k))) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < size && IsNeutralOrIsolate(TypeAt(end)))
                ++end;
            const C before = k > 0 ? StrongOf(TypeAt(k - 1)) : m_Sos;
            const C after = end < size ? StrongOf(TypeAt(end)) : m_Eos;
            // In a right-to-left sequence a space between two Latin words becomes L, while one
            // between a Latin word and a number that is still EN becomes R, since that number
            // counts as R.
            const C type = before == after ? before : m_Direction;
            for (; k < end; ++k)
                TypeAt(k) = type;
        }
    }

    std::span<const char32_t> m_Codes;
    std::span<const BidiClass> m_Classes;
    std::span<BidiClass> m_Types;
    std::span<const std::uint32_t> m_Sequence;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& m_Pairs;
    C m_Sos;
    C m_Eos;
    C m_Direction;
};

}  // namespace

void ResolveLevels(std::span<const char32_t> codes, std::span<const BidiClass> classes, std::span<std::uint8_t> levels,
                   Workspace& workspace)
{
    const auto size = static_cast<std::uint32_t>(classes.size());
    std::vector<BidiClass>& types = workspace.Types;
    types.assign(classes.begin(), classes.end());
    // Most lines hold nothing that runs left to right, numbers and explicit codes included: no rule can then lift a
    // character above the paragraph's level.
    const bool isPlain = std::ranges::none_of(classes, [](C type) {
        // The range test depends on the order of BidiClass, where the explicit codes have to lie
        // between LRE and PDI.
        return type == C::L || type == C::EN || type == C::AN || (type >= C::LRE && type <= C::PDI);
    });
    if (isPlain) {
        for (std::uint32_t i = 0; i < size; ++i)
            levels[i] = IsRemovedClass(classes[i]) ? Removed : ParagraphLevel;
        return;
    }
    ResolveExplicit(classes, levels, types);
    // Sequence is lent here as the stack of open initiators; it is cleared before it takes its
    // first sequence.
    MatchIsolates(classes, workspace.Matches, workspace.Sequence);

    // Rule X10: level runs, chained across isolates into isolating run sequences.
    std::vector<std::uint32_t>& runOf = workspace.RunOf;
    std::vector<std::uint32_t>& starts = workspace.Starts;
    runOf.assign(size, None);
    starts.clear();
    std::uint32_t previousKept = None;
    for (std::uint32_t i = 0; i < size; ++i) {
        if (IsRemovedClass(classes[i]))
            continue;
        // Compared with the last character kept, so one that is taken out does not split a run. A
        // run is named by the index of its first character.
        if (previousKept == None || levels[i] != levels[previousKept])
            starts.push_back(i);
        runOf[i] = starts.back();
        previousKept = i;
    }

    std::vector<std::uint32_t>& sequence = workspace.Sequence;
    for (const std::uint32_t start : starts) {
        if (classes[start] == C::PDI && workspace.Matches[start] != None)
            continue;  // It goes on the sequence of its isolate initiator.
        sequence.clear();
        for (std::uint32_t run = start; run != None;) {
            // Passes over characters that are taken out and stops at the first one of another run.
            for (std::uint32_t i = run; i < size && (runOf[i] == run || runOf[i] == None); ++i) {
                if (runOf[i] == run)
                    sequence.push_back(i);
            }
            const std::uint32_t last = sequence.back();
            // A matched initiator at the end of a run leads on to the run that its PDI starts,
            // past the contents of the isolate. Without a PDI the sequence ends here.
            run = IsIsolateInitiator(classes[last]) ? workspace.Matches[last] : None;
        }

        // At each end the higher of the two adjoining levels gives the direction. A sequence of
        // level 1 that follows level 2 starts as L, since 2 is even.
        const std::uint8_t level = levels[sequence.front()];
        std::uint8_t before = ParagraphLevel;
        for (std::uint32_t i = sequence.front(); i-- > 0;) {
            if (runOf[i] != None) {
                before = levels[i];
                break;
            }
        }
        std::uint8_t after = ParagraphLevel;
        // A sequence that ends in an initiator has no PDI to go on to. What follows lies inside
        // the isolate, so the paragraph's level is used.
        if (!IsIsolateInitiator(classes[sequence.back()])) {
            for (std::uint32_t i = sequence.back() + 1; i < size; ++i) {
                if (runOf[i] != None) {
                    after = levels[i];
                    break;
                }
            }
        }
        SequenceResolver(codes, classes, types, sequence, workspace.Brackets, DirectionOf(std::max(level, before)),
                         DirectionOf(std::max(level, after)), level)
            .Resolve();
    }

    for (std::uint32_t i = 0; i < size; ++i) {  // I1, I2
        if (IsRemovedClass(classes[i]))
            continue;
        const C type = types[i];
        // From level 2, R goes to 3 and a number to 4; from level 1, L and numbers go to 2.
        if (levels[i] % 2 == 0)
            levels[i] += type == C::R ? 1 : type == C::AN || type == C::EN ? 2 : 0;
        else if (type == C::L || type == C::EN || type == C::AN)
            levels[i] += 1;
    }

    // Walks backwards with the original classes, so that white space before a separator or the end
    // of the line falls back to the paragraph's level, even after left-to-right text. Characters
    // taken out do not end such a stretch.
    bool trailing = true;  // L1
    for (std::uint32_t i = size; i-- > 0;) {
        const C type = classes[i];
        if (type == C::S || type == C::B) {
            levels[i] = ParagraphLevel;
            trailing = true;
        } else if (type == C::WS || IsIsolateInitiator(type) || type == C::PDI || IsRemovedClass(type)) {
            if (trailing)
                levels[i] = ParagraphLevel;
        } else {
            trailing = false;
        }
        // Has to follow the branches above, which may write the paragraph's level over a character
        // that is taken out.
        if (IsRemovedClass(type))
            levels[i] = Removed;
    }
}

void Reorder(std::span<const std::uint8_t> levels, std::vector<std::uint32_t>& order)
{
    order.clear();
    std::uint8_t highest = 0;
    // Above any level that ResolveLevels gives, the highest being 126, so without an odd level
    // nothing is reversed.
    std::uint8_t lowestOdd = MaxDepth + 2;
    for (std::uint32_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == Removed)
            continue;
        order.push_back(i);
        highest = std::max(highest, levels[i]);
        if (levels[i] % 2 != 0)
            lowestOdd = std::min(lowestOdd, levels[i]);
    }
    // Higher levels are reversed first and again with the lower ones, which restores their reading
    // order. Levels 1 1 2 2 turn 0 1 2 3 into 0 1 3 2, then into 2 3 1 0.
    for (std::uint8_t level = highest; level >= lowestOdd && level > 0; --level) {
        for (auto run = order.begin(); run != order.end();) {
            // `levels` stays in text order while `order` is shuffled, so it is read through the
            // stored index.
            if (levels[*run] < level) {
                ++run;
                continue;
            }
            auto end = std::find_if(run, order.end(), [&](std::uint32_t i) { return levels[i] < level; });
            std::reverse(run, end);
            run = end;
        }
    }
}

}  // namespace Thalor::Framework::Text::Bidi
