#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/spawning/SpawnerFeed.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

/// Releases objects from the pool one at a time and counts their deaths, which their Controllers report.
/// Each activation starts a new wave; what is left of the old one is forgotten.
class Spawner : public DynamicBehaviour {
public:
    Ref<SpawnerFeed> Feed;
    float Interval = 1;  ///< Seconds of game time between releases.
    int MaxAlive = 2;
    int SpawnCount = 1;            ///< Objects to release in all. It may be raised during a wave.
    bool OnlySpawnHidden = false;  ///< Never releases at a place that the main camera sees.
    bool DeadInterval = false;     ///< A death restarts the interval.

    Event<Spawner&> Complete;  ///< The last object has been released.
    Event<Spawner&> AllDead;   ///< As many have died as SpawnCount.

    /// Releases one object now. True when it did.
    bool Spawn();
    /// Starts a new wave. The interval timer runs on.
    void Reset();
    /// Ignored unless the object is among the alive ones.
    void NotifySpawnedObjectIsDead(SceneObject& deadSpawnedObj);
    /// Gives every alive object back to its pool.
    void KillAllAlives();

    int SpawnCounter() const { return m_SpawnCounter; }
    bool IsAllSpawned() const { return m_SpawnCounter >= SpawnCount; }
    const std::vector<Ref<SceneObject>>& AliveObjects() const { return m_AliveObjects; }
    const std::vector<Ref<SceneObject>>& DeadObjects() const { return m_DeadObjects; }
    int NumberOfAliveObjects() const { return int(m_AliveObjects.size()); }
    int NumberOfDeadObjects() const { return int(m_DeadObjects.size()); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    virtual bool CanSpawn() const { return true; }
    virtual void InitializeSpawnedObject(SceneObject& /*spawnedObj*/, const std::any& /*userData*/) {}
    virtual void OnComplete() { Complete.Raise(*this); }
    virtual void OnAllDead() { AllDead.Raise(*this); }
    virtual void SpawnedObjectIsDead(SceneObject& /*deadSpawnedObj*/) {}

private:
    void Adopt(SceneObject& object, const std::any& userData);

    TimeWatch m_SpawnTW;
    int m_SpawnCounter = 0;
    int m_DeadCounter = 0;
    std::vector<Ref<SceneObject>> m_AliveObjects;
    std::vector<Ref<SceneObject>> m_DeadObjects;
};

}  // namespace Thalor::Framework
