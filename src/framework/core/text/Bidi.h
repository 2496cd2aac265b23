#pragma once

#include "engine/core/Unicode.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

/// The order of a right-to-left paragraph, as the Unicode bidirectional algorithm gives it.
namespace Thalor::Framework::Text::Bidi {

using Engine::Unicode::BidiClass;

/// Level of the characters that the algorithm takes out: embedding and override codes, joiners and the like.
inline constexpr std::uint8_t Removed = 0xFF;

/// Reusable working room, so that resolving allocates only for a longer text than before.
struct Workspace {
    std::vector<BidiClass> Types;
    std::vector<std::uint32_t> Sequence;
    std::vector<std::uint32_t> RunOf;
    std::vector<std::uint32_t> Matches;
    std::vector<std::uint32_t> Starts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Brackets;
};

/// The embedding level of every character of one paragraph of level 1 laid out as one line: explicit embeddings,
/// overrides and isolates, weak and neutral types, brackets, and the line's trailing white space. `codes` matters only
/// for brackets; `classes` may override a character's own class.
void ResolveLevels(std::span<const char32_t> codes, std::span<const BidiClass> classes, std::span<std::uint8_t> levels,
                   Workspace& workspace);

/// The indices of the characters in drawing order, from the left, leaving out those taken out.
void Reorder(std::span<const std::uint8_t> levels, std::vector<std::uint32_t>& order);

}  // namespace Thalor::Framework::Text::Bidi
