#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Thalor::Engine {
class Runtime;
}

namespace Thalor::Bench {

/// Hands each feed manager of the booted game a feed of `bytes` as if the server had sent it, and runs real frames
/// while the manager takes it in and the game asks it what to show. Gives a member per manager: its entries, the
/// parse's cost and its longest frame, the most memory held from the reply's arrival until the copy is stored and what
/// stays held then, and the same for the next start's read of the copy. `only` names one manager; empty runs them all.
nlohmann::ordered_json MeasureFeeds(Engine::Runtime& runtime, size_t bytes, const std::string& only);

}  // namespace Thalor::Bench
