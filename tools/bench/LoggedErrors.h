#pragma once

#include <nlohmann/json.hpp>

namespace Thalor::Engine {
class Runtime;
}

namespace Thalor::Bench {

/// Runs `frames` frames of the booted game with an error logged in each, as a server that answers every request
/// badly makes one, while the game's logger posts them to an error server on the loopback that takes each one. Gives
/// the frames' median and longest wall time and the posts that reached the server.
nlohmann::ordered_json MeasureLoggedErrors(Engine::Runtime& runtime, int frames);

}  // namespace Thalor::Bench
