/*
 * Finds the flyer's mover at creation, ticks its tree in every frame, and keeps sending a living
 * flyer to "Idle" while the player is dead.
 */
#include "game/enemies/FlyingEnemyController.h"

#include "framework/ai/BehaviorTree.h"
#include "game/paths/AIFlying.h"

namespace Thalor::Game {

void FlyingEnemyController::GetReferences()
{
    EnemyController::GetReferences();
    Flying = GetObject().Require<AIFlying>();
}

void FlyingEnemyController::Update()
{
    TickBehavior();
    if (Behavior() && !IsDead() && IsPlayerDead())
        Behavior()->ChangeState(IdleState);
}

}  // namespace Thalor::Game
