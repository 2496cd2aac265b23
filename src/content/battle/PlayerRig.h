#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Game {
class Player;
}

namespace Thalor::Content {

/// Puts the player behind a battle weapon. `weapon` is the template's root, with the weapon's model already below it.
/// The root gets the player's tag, its Player, health, body and voice, and the views that the model's nodes lay out.
/// What is left to the caller are the guns (WP, BigWP and Barrel), and WithHandle where there is a crank.
Game::Player& AddPlayerRig(SceneObject& weapon);

}  // namespace Thalor::Content
