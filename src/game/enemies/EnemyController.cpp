#include "game/enemies/EnemyController.h"

#include "game/core/GameEvents.h"

namespace Thalor::Game {

void EnemyController::Start()
{
    Actor::Start();
    SpawnPosition = GetTransform().Position();
}

void EnemyController::Events_Die(Object* sender)
{
    Actor::Events_Die(sender);
    if (!std::exchange(m_KillRaised, true))
        GameEvents::RaiseEnemyKilled(*this);
}

}  // namespace Thalor::Game
