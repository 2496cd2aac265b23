/*
 * Holds what every enemy type needs around its own behaviour: catalogue lookup, the kill
 * announcement, and helpers that carry the type's damage to its weapons. Derived classes supply
 * the path handling, tick their tree through TickBehavior() and arm their weapons through the Arm
 * functions.
 */
#include "game/enemies/EnemyController.h"

#include "framework/ai/BehaviorTree.h"
#include "framework/core/health/Health.h"
#include "framework/weapons/Weapon.h"
#include "game/audio/EnemySound.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"
#include "game/enemies/effects/EnemyWeapon.h"

namespace Thalor::Game {

EnemyEntity& EnemyController::Record() const
{
    return GameDatabase::Instance()->GetEnemy(EnemyType);
}

bool EnemyController::IsDead() const
{
    return GetHealth()->IsDead();
}

bool EnemyController::IsPlayerDead()
{
    const Ref<Actor> player = ActorManager::MainActor();
    return player && player->GetHealth()->IsDead();
}

void EnemyController::Start()
{
    Actor::Start();
    SpawnPosition = GetTransform().Position();
}

void EnemyController::Events_Die(Object* sender)
{
    Actor::Events_Die(sender);
    // The flag is exchanged before Silent is tested, so a death while silent uses up the
    // announcement too: a second Die event stays unannounced even if sound is back.
    if (!std::exchange(m_KillRaised, true) && !EnemySound::Silent)
        GameEvents::RaiseEnemyKilled(*this);
}

void EnemyController::TickBehavior()
{
    if (const auto tree = Behavior())
        tree->Update();
}

void EnemyController::ArmDamageTrigger()
{
    GetObject().Require<EnemyWeapon>().Weapon->Require<EnemyDamageTrigger>().Damage = Record().Damage;
}

void EnemyController::Arm(Framework::Weapons::Weapon& weapon) const
{
    // Needs a weapon with at least one projectile. The catalogue's damage replaces whatever the
    // weapon was set up with.
    weapon.Projectiles.at(0).InstantHitDamage = Record().Damage;
}

void EnemyController::AimAtPlayer(Framework::Weapons::Weapon& weapon)
{
    // Target receives a position, not the player, so it has to be called again to follow a moving
    // one.
    if (const Ref<Actor> player = ActorManager::MainActor())
        weapon.Target = player->FireTarget->Position();
}

}  // namespace Thalor::Game
