#pragma once

#include "game/core/Actor.h"
#include "game/core/EnemyType.h"

namespace Thalor::Game {

class AIPath;
class AttackDirection;

/// What all enemies share: their type, where they came from, and the one announcement of their kill.
class EnemyController : public Actor {
public:
    Game::EnemyType EnemyType = Game::EnemyType::Soldier1;
    Ref<AttackDirection> Direction;  ///< Of the spawner that released it.
    Vector3 SpawnPosition;           ///< Where it stood in its first frame.

    ActorType GetActorType() const override { return ActorType::Enemy; }

    /// Sends it on its way, right after the spawner has placed it.
    virtual void Initialize(const Ref<AIPath>& path) = 0;

protected:
    void Start() override;
    void Events_Die(Object* sender) override;

private:
    bool m_KillRaised = false;
};

}  // namespace Thalor::Game
