/*
 * Turns a sub-attack into spawned enemies: the feed picks the template and location, and the
 * spawner gives the new enemy its direction and the path of the spawn point it started from.
 */
#include "game/attack/AISpawner.h"

#include "game/core/GameDatabase.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

using namespace Framework;

void AISpawnerFeed::SetData(SubAttackData subAttack)
{
    m_Data = std::move(subAttack);
    m_Index = 0;
    m_Finished = false;
}

std::optional<SpawnData> AISpawnerFeed::GetNext()
{
    // The giants go on the call after the list wraps, when m_Index is 0 and stays valid however
    // many are removed. With three enemies that is the fourth call.
    if (std::exchange(m_Finished, false))
        m_Data.RemoveGiants();
    if (m_Data.Enemies.empty())
        return std::nullopt;

    SpawnData next;
    GetNextLocation(next.Position, next.Rotation);
    next.Template = GameDatabase::Instance()->GetEnemy(m_Data.Enemies[m_Index]).GetPrefab();
    // InitializeSpawnedObject casts this back to exactly Ref<AISpawnPoint>; another type would
    // throw std::bad_any_cast there.
    next.UserData = Ref(Locations[size_t(LastSpawnLocationIndex())]->GetObject().Get<AISpawnPoint>());

    m_Index = (m_Index + 1) % m_Data.Enemies.size();
    m_Finished = m_Index == 0;
    return next;
}

void AISpawner::OnCreate()
{
    Spawner::OnCreate();
    Feed = GetObject().Get<SpawnerFeed>();
    Distance = glm::length(GetTransform().Position());
}

void AISpawner::InitializeSpawnedObject(SceneObject& spawnedObj, const std::any& userData)
{
    auto* enemy = spawnedObj.Get<EnemyController>();
    if (!enemy)
        return;
    enemy->Direction = Direction;
    enemy->Initialize(std::any_cast<Ref<AISpawnPoint>>(userData)->Path);
}

}  // namespace Thalor::Game
