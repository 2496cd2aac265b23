/*
 * Times a frame of 10,000 components whose Update only raises a shared counter, and reports an
 * error if the measured frames allocate or the counter does not match the number of updates due.
 */
#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TempDir.h"

#include <benchmark/benchmark.h>

namespace Thalor {
namespace {

int g_Updates = 0;

class Idler : public Component {
protected:
    void Update() override { ++g_Updates; }
};

/// A frame should cost next to nothing beyond the components' own work, and allocate nothing.
void FrameOfEmptyUpdates(benchmark::State& state)
{
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = 1.0 / 60});
    for (int i = 0; i < state.range(0); ++i)
        SceneObject::Create("Idler").Add<Idler>();
    runtime.RunFrame();

    // The frame before this has already raised the counter, while the check at the end expects the
    // updates of the timed frames alone.
    g_Updates = 0;
    const AllocationCounter allocations;
    for (auto _ : state)
        runtime.RunFrame();
    const uint64_t count = allocations.Count();
    state.counters["allocations"] = double(count);
    // Divided by the iterations, so it reads 10,000 when every Update ran.
    state.counters["updates"] = benchmark::Counter(g_Updates, benchmark::Counter::kAvgIterations);
    if (count != 0)
        state.SkipWithError("A frame allocated");
    if (g_Updates != state.range(0) * int64_t(state.iterations()))
        state.SkipWithError("Not every Update ran");
}
BENCHMARK(FrameOfEmptyUpdates)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor
