/*
 * Gathers the spawners below a direction and weighs its living enemies in polygons, by which
 * AttackManager tells crowded directions from free ones.
 */
#include "game/attack/AttackDirection.h"

#include "game/attack/AISpawner.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

void AttackDirection::OnCreate()
{
    for (AISpawner* spawner : GetObject().GetAllInChildren<AISpawner>()) {
        Spawners.push_back(spawner);
        spawner->Direction = this;
        // AttackManager adds to this count with each sub-attack, so it has to start at 0.
        spawner->SpawnCount = 0;
        StartWave = std::min(StartWave, spawner->StartWave);
    }
}

void AttackDirection::CalcPolygons()
{
    Polygons = 0;
    for (const Ref<Actor>& actor : ActorManager::AliveEnemies())
        if (const auto* enemy = dynamic_cast<EnemyController*>(actor.Get()); enemy && enemy->Direction == this)
            Polygons += GameDatabase::Instance()->GetPolygon(enemy->EnemyType);
}

// Compares the stored sums, so CalcPolygons must have run on both directions first.
int ComparePolygons(const AttackDirection& x, const AttackDirection& y)
{
    return x.Polygons - y.Polygons;
}

}  // namespace Thalor::Game
