#pragma once

namespace Thalor::Game {
class Hud;
}

namespace Thalor::Content {

/// Gives the HUD the two screens that end a battle: the offer of a revive, and the results.
void BuildResults(Game::Hud& hud);

}  // namespace Thalor::Content
