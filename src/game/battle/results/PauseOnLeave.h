#pragma once

namespace Thalor::Game {

/// Whether leaving the application opens the pause menu. The screens that end a battle turn it off.
void SetPauseOnLeave(bool pause);

}  // namespace Thalor::Game
