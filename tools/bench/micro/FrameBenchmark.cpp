#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace Thalor {
namespace {

class Idler : public Component {
protected:
    void Update() override {}
};

void FrameOfEmptyUpdates(benchmark::State& state)
{
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = 1.0 / 60});
    for (int i = 0; i < state.range(0); ++i)
        SceneObject::Create("Idler").Add<Idler>();
    runtime.RunFrame();

    const AllocationCounter allocations;
    for (auto _ : state)
        runtime.RunFrame();
    const auto count = double(allocations.Count());
    state.counters["allocations"] = count;
}
BENCHMARK(FrameOfEmptyUpdates)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor
