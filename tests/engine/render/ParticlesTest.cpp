/*
 * Runs particle systems and a trail on simulated time and checks how many particles or points
 * remain, where they are and when they vanish. Each test spawns a component, sets its public
 * fields, advances with RunSeconds or RunFrames and reads the result. The expected numbers follow
 * from rate, lifetime and elapsed game time, so changing a setting or a run length changes them
 * too.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/RenderTest.h"

namespace Thalor {
namespace {

using Particles = RenderTest;

TEST_F(Particles, TheRateFollowsGameTimeAndLeavesTheGamesRandomNumbersAlone)
{
    auto& system = Spawn<ParticleSystem>();
    system.EmissionRate = 25;
    system.StartLifetime = 2;
    RandomGenerator untouched = Random::Generator();
    // 25 a second for 1.02 s gives 25.5, so 25 whole particles. Later, births and deaths balance
    // at 25 * 2 = 50.
    RunSeconds(1.02);
    EXPECT_EQ(system.Particles().size(), 25u);
    RunSeconds(3);
    EXPECT_NEAR(double(system.Particles().size()), 50, 1);

    system.EmissionEnabled = false;
    Time::SetScale(0);
    // Three seconds outlast the lifetime of 2, so the particles survive only because scale 0 stops
    // their ageing.
    RunSeconds(3);
    EXPECT_GT(system.Particles().size(), 45u);
    Time::SetScale(1);
    RunSeconds(2.1);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST_F(Particles, BurstsComeOnceACycleAndAgainWhenReused)
{
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) {
        s.EmissionRate = 0;
        s.StartLifetime = 100;
        s.Bursts = {{0, 5}, {0.5f, 2}};
    });
    RunSeconds(2.25);
    // 7 + 7 + 5: two full cycles and the opening burst of a third. The long lifetime keeps every
    // particle countable.
    EXPECT_EQ(system.Particles().size(), 19u);

    system.GetObject().SetActive(false);
    system.Loop = false;
    system.GetObject().SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(system.Particles().size(), 7u);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, EmittingByHandTakesItsValuesAndKeepsToTheLimit)
{
    auto& parent = Spawn<ParticleSystem>();
    auto& system = parent.GetObject().AddChild("Child").Add<ParticleSystem>();
    parent.Stop();
    system.MaxParticles = 3;
    system.GravityScale = 1;
    system.FloorHeight = -1;
    system.Emit(10, {.Position = Vector3(4, 0, 0), .Velocity = Vector3(0), .StartLifetime = 5});
    // Long enough to fall to the floor and settle there, yet short of the lifetime of 5.
    RunSeconds(4);
    ASSERT_EQ(system.Particles().size(), 3u);
    EXPECT_LT(glm::distance(system.Particles()[0].Position, Vector3(4, -1, 0)), 0.02f);
    parent.Clear();
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(Particles, ASystemAtRestSleepsUntilItIsPlayedOrFed)
{
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) {
        s.EmissionRate = 10;
        s.StartLifetime = 0.5f;
        s.Duration = 1;
        s.Loop = false;
    });
    RunSeconds(2);
    ASSERT_FALSE(system.IsPlaying());
    ASSERT_TRUE(system.Particles().empty());

    system.Emit(3, {.StartLifetime = 1});
    // The system is not playing, but particles fed by hand must still age and die.
    RunSeconds(0.5);
    ASSERT_EQ(system.Particles().size(), 3u);
    EXPECT_NEAR(system.Particles()[0].Age, 0.5, 0.02);
    RunSeconds(1);
    EXPECT_TRUE(system.Particles().empty());

    system.Play();
    RunSeconds(0.45);
    EXPECT_NEAR(double(system.Particles().size()), 4.5, 1);
    RunSeconds(2);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, AFastEmitterLeavesAnEvenStream)
{
    auto& system = Spawn<ParticleSystem>();
    system.EmissionRate = 0;
    system.RateOverDistance = 1;
    system.StartSpeed = 0;
    // Settles the emitter at its starting place, so that the jump of 4 units counts as distance
    // travelled.
    RunFrames();
    system.GetTransform().SetPosition({4, 0, 0});
    RunFrames();
    std::vector<float> places;
    for (const Particle& particle : system.Particles())
        places.push_back(particle.Position.x);
    EXPECT_EQ(places, (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(Particles, ATrailSpansItsDurationAndDrawsInWhenItsObjectRests)
{
    auto& trail = Spawn<TrailRenderer>();
    trail.Duration = 0.5f;
    trail.MinVertexDistance = 1;
    for (int frame = 1; frame <= 120; ++frame) {
        trail.GetTransform().SetPosition({float(frame) / 6, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(trail.Positions().front().x, 20);
    EXPECT_NEAR(trail.Positions().back().x, 15, 0.01);
    // The object moves 10 units a second, so 0.5 s of trail is 5 units long: about one point a
    // unit, plus the ends.
    EXPECT_LE(trail.Positions().size(), 7u);
    RunSeconds(0.6);
    EXPECT_LT(trail.Positions().size(), 2u);
}

}  // namespace
}  // namespace Thalor
