/*
 * Times two pieces of the engine apart from the game: whole frames with many animated soldiers,
 * and the mixing of one frame's sound with many voices. What is built before the benchmark loop is
 * not timed.
 */
#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Assets.h"
#include "engine/storage/TempDir.h"

#include <benchmark/benchmark.h>

namespace Thalor {
namespace {

constexpr float FrameTime = 1.0f / 60;

/// Walks, strikes and walks again, with a flinch layer that is at rest.
std::shared_ptr<StateMachine> SoldierMachine(const std::shared_ptr<Model>& model)
{
    auto machine = std::make_shared<StateMachine>(model);
    auto& body = machine->AddLayer("Base");
    auto& move = body.AddState("Move");
    auto& strike = body.AddState("Attack1");
    move.To(strike).After(2);
    strike.To(move).AtEnd();
    machine->AddLayer("Flinch").MaskedTo({"Spine"}).AddEmptyState("Calm");
    return machine;
}

void AnimateSoldiers(benchmark::State& state)
{
    // Declared before the runtime, so that the folder outlives it.
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = FrameTime});
    const auto model = Assets::Load<Model>("models/enemies/Soldier4.glb");
    const auto machine = SoldierMachine(model);
    for (int index = 0; index < state.range(0); ++index) {
        SceneObject& soldier = SceneObject::Create("Soldier");
        model->Instantiate(soldier);
        auto& animator = soldier.Add<Animator>();
        animator.SetMachine(machine);
        // Starts the soldiers at different points, 0 for the first and 3.9 for the fortieth, so
        // that they do not change state together.
        animator.Advance(0.1f * float(index));
    }
    // Takes the work of the first frame out of both the time and the allocations.
    runtime.RunFrame();

    const AllocationCounter allocations;
    for (auto _ : state)
        runtime.RunFrame();
    // Read before the counters are filled, which may allocate. It is the total over all
    // iterations.
    const auto count = double(allocations.Count());
    state.counters["allocations"] = count;
    state.counters["bones"] = double(model->Clip("Move")->Tracks.size());
}
BENCHMARK(AnimateSoldiers)->Arg(40)->Arg(320)->Unit(benchmark::kMillisecond);

void MixAFrameOfSound(benchmark::State& state)
{
    const auto clip = std::make_shared<AudioClip>("Hum", MixRate, 1, std::vector<std::int16_t>(MixRate, 100));
    // One element per voice, whose address serves as its owner. The vector never changes, so the
    // addresses stay valid.
    const std::vector<int> owners(std::size_t(state.range(0)));
    Mixer mixer;
    for (const int& owner : owners)
        mixer.Play(&owner, clip, 0, {.Pitch = 0.9f, .Loop = true}, std::nullopt);

    // Room for one frame of output, filled anew in each iteration.
    std::vector<StereoFrame> output(std::size_t(MixRate * FrameTime));
    for (auto _ : state)
        mixer.Render(output);
}
BENCHMARK(MixAFrameOfSound)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor
