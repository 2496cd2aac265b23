#pragma once

#include "game/core/Actor.h"
#include "game/core/EnemyType.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

class AIPath;
class AttackDirection;
class EnemyEntity;

/// What all enemies share: their type, where they came from, and the one announcement of their kill.
class EnemyController : public Actor {
public:
    Game::EnemyType EnemyType = Game::EnemyType::Soldier1;
    Ref<AttackDirection> Direction;  ///< Of the spawner that released it.
    Vector3 SpawnPosition;           ///< Where it stood in its first frame.

    ActorType GetActorType() const override { return ActorType::Enemy; }
    /// What the catalogue knows of its type.
    EnemyEntity& Record() const;
    bool IsDead() const;
    /// False while there is no player.
    static bool IsPlayerDead();

    /// Sends it on its way, right after the spawner has placed it.
    virtual void Initialize(const Ref<AIPath>& path) = 0;

protected:
    void Start() override;
    void Events_Die(Object* sender) override;

    void TickBehavior();
    /// Gives the volume of its EnemyWeapon the damage of its type.
    void ArmDamageTrigger();
    /// The same for a weapon's first projectile.
    void Arm(Framework::Weapons::Weapon& weapon) const;
    /// Without a player the aim stays as it was.
    static void AimAtPlayer(Framework::Weapons::Weapon& weapon);

private:
    bool m_KillRaised = false;
};

}  // namespace Thalor::Game
