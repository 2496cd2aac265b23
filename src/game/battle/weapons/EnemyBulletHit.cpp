/*
 * Starts a random flinch when a player's bullet hits and ends it on a timer or at death. The hit
 * handler writes an index to the animator and starts the watch; Update and the death event both
 * finish through EndHit, which resets the two together.
 */
#include "game/battle/weapons/EnemyBulletHit.h"

#include "engine/core/Random.h"
#include "framework/core/health/Health.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"

namespace Thalor::Game {

using namespace Framework;

void EnemyBulletHit::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Animator = GetObject().Require<WalkerEnemyAnimatorManager>();
    m_Health = GetObject().Require<Health>();
}

void EnemyBulletHit::HookEvents()
{
    Events()->Hit.Add(this, &EnemyBulletHit::Events_Hit);
    Events()->Die.Add(this, &EnemyBulletHit::EndHit);
}

void EnemyBulletHit::UnhookEvents()
{
    if (!Events())
        return;
    Events()->Hit.RemoveAll(this);
    Events()->Die.RemoveAll(this);
}

void EnemyBulletHit::Events_Hit(Object*, HitEventArgs& args)
{
    if (m_Health->IsDead() || args.Source() != HitSource::Player || !args.IsTypeOf(HitType::Bullet))
        return;
    m_Animator->BulletHit->SetValue(Random::Range(0, HitTypes));
    // A further bullet during a flinch draws a new index and starts the full time over.
    m_DurationTW.Begin(MaxDuration);
}

void EnemyBulletHit::Update()
{
    if (m_DurationTW.IsEnabledAndOver())
        EndHit();
}

void EnemyBulletHit::EndHit()
{
    constexpr int NoFlinch = -1;
    // Flinches are drawn from 0 up, so -1 names none of them.
    m_Animator->BulletHit->SetValue(NoFlinch);
    m_DurationTW.End();
}

}  // namespace Thalor::Game
