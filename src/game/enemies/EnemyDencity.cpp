/*
 * Raises a spawner's quota while this enemy lives, so that companions keep coming. Once the enemy
 * is dead the component lets go of it and switches itself off.
 */
#include "game/enemies/EnemyDencity.h"

#include "framework/core/health/Health.h"
#include "framework/core/spawning/Spawner.h"

namespace Thalor::Game {
namespace {

constexpr float ReinforceInterval = 1;

}  // namespace

void EnemyDencity::Start()
{
    m_Controller = GetObject().Require<Framework::Controller>();
    m_ReinforceTW.Begin(ReinforceInterval);
}

void EnemyDencity::Update()
{
    if (!m_Controller || m_Controller->GetHealth()->IsDead()) {
        m_Controller = nullptr;
        return SetEnabled(false);
    }
    const Ref<Framework::Spawner>& spawner = m_Controller->GetSpawner();
    if (!spawner || !m_ReinforceTW.IsEnabledAndOver() || Dencity <= float(spawner->NumberOfAliveObjects()))
        return;
    // With Dencity 4 and SpawnCount 10, 7 spawned so far gives 11 > 10 and the quota becomes 11; 6
    // spawned gives 10, which is enough. Each pass adds one at most, and passes are at least
    // ReinforceInterval apart.
    if (Dencity + float(spawner->SpawnCounter()) > float(spawner->SpawnCount))
        ++spawner->SpawnCount;
    m_ReinforceTW.Begin(ReinforceInterval);
}

}  // namespace Thalor::Game
