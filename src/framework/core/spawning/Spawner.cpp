/*
 * Releases pooled objects on a timer and keeps account of which are alive and which have died.
 * Update decides when, Spawn asks the feed what to release and where, and Adopt lists the object
 * as alive and makes its controller report to this spawner. A reported death moves the object to
 * the dead list.
 */
#include "framework/core/spawning/Spawner.h"

#include "framework/core/Controller.h"
#include "framework/core/Utility.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework {

// MaxAlive and SpawnCount are checked in Update, not here, so a direct call is bound by neither.
bool Spawner::Spawn()
{
    if (!CanSpawn() || !Feed)
        return false;
    const std::optional<SpawnData> data = Feed->GetNext();
    if (!data) {
        Log::Error("invalid object to spawn(No SpawnObject exist).");
        return false;
    }
    if (OnlySpawnHidden && Utility::IsVisible(data->Position))
        return false;
    SceneObject* object = Managers::CacheManager::Spawn(data->Template, data->Position, data->Rotation);
    if (!object)
        return false;

    Adopt(*object, data->UserData);
    m_SpawnTW.Begin(Interval);
    ++m_SpawnCounter;
    if (IsAllSpawned())
        OnComplete();
    return true;
}

void Spawner::Reset()
{
    m_AliveObjects.clear();
    m_DeadObjects.clear();
    m_SpawnCounter = 0;
    m_DeadCounter = 0;
}

void Spawner::NotifySpawnedObjectIsDead(SceneObject& deadSpawnedObj)
{
    // A repeated report finds nothing to remove and ends here, so one death is not counted twice.
    if (!ArrayUtil::Remove(m_AliveObjects, &deadSpawnedObj))
        return;
    if (!ArrayUtil::Contains(m_DeadObjects, &deadSpawnedObj))
        m_DeadObjects.push_back(deadSpawnedObj);
    if (++m_DeadCounter == SpawnCount)
        OnAllDead();
    if (DeadInterval)
        m_SpawnTW.Begin(Interval);
    SpawnedObjectIsDead(deadSpawnedObj);
}

void Spawner::KillAllAlives()
{
    // Each return shortens the list.
    for (const Ref<SceneObject>& object : std::vector(m_AliveObjects))
        Managers::CacheManager::DestroyCache(object);
}

void Spawner::OnEnable()
{
    DynamicBehaviour::OnEnable();
    Reset();
}

void Spawner::Update()
{
    if (IsAllSpawned() || !m_SpawnTW.IsOver())
        return;
    // Restarted even if the release is then refused, so the next try waits a full Interval.
    m_SpawnTW.Begin(Interval);
    if (CanSpawn() && NumberOfAliveObjects() < MaxAlive)
        Spawn();
}

void Spawner::OnDestroy()
{
    m_AliveObjects.clear();
    m_DeadObjects.clear();
    DynamicBehaviour::OnDestroy();
}

void Spawner::Adopt(SceneObject& object, const std::any& userData)
{
    m_AliveObjects.push_back(object);
    // The pool may hand out an object that died earlier in this wave; it must not stand in both
    // lists.
    ArrayUtil::Remove(m_DeadObjects, &object);
    if (auto* controller = object.Get<Controller>())
        controller->SetSpawner(this);
    InitializeSpawnedObject(object, userData);
}

}  // namespace Thalor::Framework
