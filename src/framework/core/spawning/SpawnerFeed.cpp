/*
 * Chooses the place of each release from a list of locations, in turn or at random, with an
 * optional random shift to the right. OnCreate fills an empty list with the feed's own transform,
 * and OnEnable rewinds the index.
 */
#include "framework/core/spawning/SpawnerFeed.h"

#include "engine/core/Random.h"

namespace Thalor::Framework {

Vector3 SpawnerFeed::CenterOfLocations() const
{
    if (Locations.empty())
        return GetTransform().Position();
    Vector3 sum(0);
    for (const Ref<Transform>& location : Locations)
        sum += location->Position();
    return sum / float(Locations.size());
}

void SpawnerFeed::OnCreate()
{
    StaticBehaviour::OnCreate();
    if (Locations.empty())
        Locations.push_back(GetTransform());
}

void SpawnerFeed::OnEnable()
{
    StaticBehaviour::OnEnable();
    m_LastSpawnLocationIndex = -1;
}

void SpawnerFeed::GetNextLocation(Vector3& position, Quaternion& rotation)
{
    const int count = int(Locations.size());
    // Cycling through 3 locations from -1 gives 0, 1, 2 and then 0 again.
    if (count > 0)
        m_LastSpawnLocationIndex = CycleLocations ? (m_LastSpawnLocationIndex + 1) % count : Random::Range(0, count);
    const Transform& place = count > 0 ? *Locations[m_LastSpawnLocationIndex] : GetTransform();
    position = place.Position();
    rotation = place.Rotation();
    if (SpawnRadius > 0)
        position += place.Right() * Random::Range(0.0f, SpawnRadius);
}

}  // namespace Thalor::Framework
