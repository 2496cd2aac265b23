#pragma once

#include "engine/scene/Template.h"
#include "framework/core/StaticBehaviour.h"

#include <any>

namespace Thalor::Framework {

struct SpawnData {
    Ref<Engine::Template> Template;
    Vector3 Position;
    Quaternion Rotation;
    std::any UserData;  ///< Handed to Spawner::InitializeSpawnedObject.
};

/// Tells a Spawner what to release next, and where.
class SpawnerFeed : public StaticBehaviour {
public:
    std::vector<Ref<Transform>> Locations;  ///< None means the feed's own place.
    bool CycleLocations = false;            ///< In turn instead of at random.
    float SpawnRadius = 0;                  ///< The most by which a release is shifted to its place's right, in metres.

    /// None when there is nothing to spawn.
    virtual std::optional<SpawnData> GetNext() = 0;

    /// -1 after each activation.
    int LastSpawnLocationIndex() const { return m_LastSpawnLocationIndex; }
    Vector3 CenterOfLocations() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void GetNextLocation(Vector3& position, Quaternion& rotation);

    int m_LastSpawnLocationIndex = -1;
};

}  // namespace Thalor::Framework
