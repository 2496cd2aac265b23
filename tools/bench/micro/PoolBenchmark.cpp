/*
 * Times one round of a pooled target's life: spawn it through the cache, raise a hit of 100
 * damage, then have it destroy itself. No frame is run, so only work done within these calls is
 * measured.
 */
#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/storage/TempDir.h"
#include "framework/core/health/Health.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/managers/CacheManager.h"

#include <benchmark/benchmark.h>

namespace Thalor::Framework::Managers {
namespace {

void SpawnKillAndReturn(benchmark::State& state)
{
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = 1.0 / 60});
    Template& target = Template::Define("Target", [](SceneObject& object) {
        object.Add<CacheBehavior>();
        object.Add<EventManager>();
        object.Add<Health>();
    });
    // Set up before the counter starts, so that building the pool is left out of both the time and
    // the allocations.
    SceneObject::Create("Pool", [&](SceneObject& pool) { pool.Add<CacheGroup>().Caches = {{target, 64}}; });
    HitEventArgs hit;
    hit.Damage = 100;

    const AllocationCounter allocations;
    for (auto _ : state) {
        auto& events = CacheManager::Spawn(target, Axis::Forward, {})->Require<EventManager>();
        events.RaiseHit(nullptr, hit);
        events.DestroySelf();
    }
    const auto count = double(allocations.Count());
    state.counters["allocations"] = count;
}
BENCHMARK(SpawnKillAndReturn);

}  // namespace
}  // namespace Thalor::Framework::Managers
