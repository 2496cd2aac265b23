/*
 * Times frames in which 40 or 320 characters walk a flat field while 20 rays a frame are cast
 * across it. BuildField makes the ground, BuildCharacter gives each character an agent and eleven
 * kinematic bones, and Wanderer keeps both moving. The same frame, rays included, runs 600 times
 * untimed, then under the timer and the allocation counter.
 */
#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/TempDir.h"

#include <benchmark/benchmark.h>

namespace Thalor {
namespace {

constexpr int BonesPerCharacter = 11;
constexpr int ShotsPerFrame = 20;
constexpr int SettlingFrames = 600;
constexpr float FieldRadius = 45;

Vector3 RandomPlace()
{
    const Vector2 place = Random::InsideUnitCircle() * FieldRadius;
    return {place.x, 0, place.y};
}

/// Walks from place to place and swings its bones, as animation would.
class Wanderer : public Component {
public:
    Ref<NavMeshAgent> Agent;

protected:
    void Update() override
    {
        if (Agent->RemainingDistance() < 1)
            Agent->SetDestination(RandomPlace());
    }

    void LateUpdate() override
    {
        const Quaternion swing = Math::Euler(30 * std::sin(6 * float(Time::Now())), 0, 0);
        for (const SceneObject* bone : GetObject().Children())
            bone->GetTransform().SetLocalRotation(swing);
    }
};

void BuildCharacter(SceneObject& character)
{
    character.GetTransform().SetPosition(RandomPlace());
    // The right side of an assignment is evaluated first, so the agent is added before the
    // Wanderer, whose Update uses it without a null test.
    character.Add<Wanderer>().Agent = character.Add<NavMeshAgent>();
    for (int i = 0; i < BonesPerCharacter; ++i) {
        SceneObject& bone = character.AddChild("Bone");
        // Scatters the bones about a point one unit up: heights from 0.2 to 1.8, at most 0.3 to a
        // side and 0.1 in depth.
        bone.GetTransform().SetLocalPosition(Axis::Up + Random::InsideUnitSphere() * Vector3(0.3f, 0.8f, 0.1f));
        bone.Add<CapsuleCollider>().SetShape(0.1f, 0.5f);
        bone.Add<Rigidbody>().SetKinematic(true);
    }
}

void BuildField(SceneObject& field)
{
    auto& ground = field.Add<BoxCollider>();
    ground.SetSize({2 * FieldRadius + 4, 1, 2 * FieldRadius + 4});
    // A box 1 high centred at -0.5 has its top at 0, the height that RandomPlace gives.
    ground.SetCenter({0, -0.5f, 0});
    field.Add<NavMesh>();
}

void FrameOfACrowdUnderFire(benchmark::State& state)
{
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = 1.0 / 60});
    SceneObject::Create("Field", BuildField);
    for (int i = 0; i < state.range(0); ++i)
        SceneObject::Create("Character", BuildCharacter);

    const auto runFrame = [&] {
        runtime.RunFrame();
        for (int shot = 0; shot < ShotsPerFrame; ++shot)
            benchmark::DoNotOptimize(Physics::Raycast({RandomPlace() + Axis::Up, RandomPlace()}, 3));
    };
    // At 1/60 a frame this is ten seconds of virtual time.
    for (int frame = 0; frame < SettlingFrames; ++frame)
        runFrame();

    const AllocationCounter allocations;
    for (auto _ : state)
        runFrame();
    const auto count = double(allocations.Count());
    state.counters["allocations"] = count;
}
BENCHMARK(FrameOfACrowdUnderFire)->Arg(40)->Arg(320)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor
