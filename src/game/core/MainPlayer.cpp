/*
 * Casts the main actor to Player; another kind of actor gives null.
 */
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

Ref<Player> ActorManager::MainPlayer()
{
    return dynamic_cast<Player*>(MainActor().Get());
}

}  // namespace Thalor::Game
