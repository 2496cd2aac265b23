/*
 * Tests what hurts or moves things over an area or over time: explosions, damage volumes,
 * ragdolled characters, circling movers and throws. The fixture builds the victims, the volumes
 * and a jointed character, and the tests compare lost hit points or positions after simulated
 * time. Damage reaches a victim through its Health, and its EventManager announces the hit, which
 * two tests use to act in the middle of a blow.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/animation/StateMachine.h"
#include "framework/core/health/Health.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "framework/dynamics/Explosion.h"
#include "framework/dynamics/MoveAround.h"
#include "framework/dynamics/ThrowUp.h"
#include "framework/triggers/DamageTrigger.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

using Dynamics::Explosion;
using Triggers::DamageTrigger;

class BlastTest : public EngineTest {
protected:
    /// A metre's cube with 1,000 hit points.
    static Health& MakeVictim(Vector3 position)
    {
        SceneObject& victim = MakeBox(position).GetObject();
        victim.Tag = "Player";
        victim.Add<EventManager>();
        // The maximum and the initial value are set together, so a victim starts unhurt and Wounds
        // starts at 0.
        return victim.Add<Health>([](Health& health) { health.MaxHealth = health.InitialHealth = 1000; });
    }

    static float Wounds(const Health& health) { return health.MaxHealth - health.CurrentHealth(); }

    static DamageTrigger& MakeDamageVolume()
    {
        // Three metres wide and centred on the origin, so it reaches 1.5 m each way. A victim at x
        // = 1 is inside and one at x = 9 is clear of it.
        BoxCollider& volume = MakeBox({}, Vector3(3));
        volume.SetTrigger(true);
        return volume.GetObject().Add<DamageTrigger>([](DamageTrigger& trigger) { trigger.Unlimite = true; });
    }

    /// All of its states hold the skeleton upright.
    static AnimatorRagdoller& MakeCharacter()
    {
        SceneObject& character = SceneObject::Create("Character", [](SceneObject& object) {
            SceneObject& hips = AddSkeleton(object);
            hips.Add<EventManager>();
            // One key for each body, at time 0, with the position it was built in and no rotation.
            // Playing the clip therefore holds the skeleton in the pose it was built in.
            auto stand = std::make_shared<AnimationClip>(AnimationClip{.Name = "Stand", .Length = 1});
            for (const Rigidbody* body : object.GetAllInChildren<Rigidbody>())
                stand->Tracks.push_back(
                    {body->GetObject().Name, {{0}, {body->GetTransform().LocalPosition()}}, {{0}, {Quaternion()}}});
            auto machine = std::make_shared<StateMachine>(std::make_shared<Model>(
                "Body", std::vector<ModelNode>(1), std::vector<std::shared_ptr<const AnimationClip>>{stand}));
            auto& layer = machine->AddLayer("Base");
            // The states for getting up play the same clip, so the final pose does not depend on
            // which side the character lies.
            for (const char* state : {"Stand", "GetUpFromBelly", "GetUpFromBack"})
                layer.AddState(state, "Stand");
            object.Add<Animator>().SetMachine(machine);

            auto& ragdoller = object.Add<AnimatorRagdoller>();
            ragdoller.RootBone = hips.GetTransform();
            ragdoller.RootChildBody = hips.Require<Rigidbody>();
            ragdoller.Head = object.RequireDescendant("Head").GetTransform();
            ragdoller.LeftToes = object.RequireDescendant("LeftToes").GetTransform();
            ragdoller.RightToes = object.RequireDescendant("RightToes").GetTransform();
        });
        return character.Require<AnimatorRagdoller>();
    }
};

TEST_F(BlastTest, AnExplosionWeakensWithDistanceAndCoverStopsIt)
{
    const Health& near = MakeVictim({2, 0, 0});
    const Health& far = MakeVictim({0, 0, 4});
    const Health& outside = MakeVictim({0, 0, -6});
    const Health& covered = MakeVictim({-3, 0, 0});
    // A thin wall between the blast and the victim at x = -3. That victim is nearer than the one
    // at z = 4, which is hurt, so it is the cover that spares it.
    MakeBox({-1.5f, 0, 0}, {0.2f, 3, 3});
    // Comes last: the blast goes off while the explosion is being spawned, and the wounds are read
    // without running a frame.
    Spawn<Explosion>([](Explosion& explosion) { explosion.Raycast = true; });

    EXPECT_FLOAT_EQ(Wounds(near), 100);
    EXPECT_NEAR(Wounds(far), 50, 0.01f);
    EXPECT_EQ(Wounds(outside), 0);
    EXPECT_EQ(Wounds(covered), 0);
    EXPECT_TRUE(IsNear(near.LastHit().Normal, -Axis::Right));
}

TEST_F(BlastTest, AnExplosionThrowsACharacterWhoThenGetsUpWhereItLies)
{
    MakeFloor();
    AnimatorRagdoller& character = MakeCharacter();
    const Transform& hips = character.RootChildBody->GetTransform();
    // The hit itself turns the character into a ragdoll, so the handler must be in place before
    // the explosion is made.
    hips.GetObject().Require<EventManager>().Hit.Add([&] { character.SetIsRagdolled(true); });
    RunFrames();

    MakeObjectAt({0, 0, -1.5f}).Add<Explosion>([](Explosion& explosion) {
        explosion.Force = 6;
        // A change of velocity ignores mass, so light and heavy limbs get the same push.
        explosion.ForceMode = ForceMode::VelocityChange;
    });
    RunSeconds(3);
    // Kept as a copy, because the hips move on when the character gets up.
    const Vector3 lying = hips.Position();
    EXPECT_GT(lying.z, 2);
    EXPECT_LT(character.Head->Position().y, 0.6f);

    character.SetIsRagdolled(false);
    // Getting up takes time, so the ragdoll state ends a while after the request.
    ASSERT_TRUE(RunUntil([&] { return !character.IsRagdolled(); }, 1));
    RunFrames();
    // The head is back at its upright 0.6 m above the hips, and the hips are still where they lay
    // instead of back at the start.
    EXPECT_NEAR(character.Head->Position().y - hips.Position().y, 0.6f, 0.01f);
    EXPECT_NEAR(hips.Position().z, lying.z, 0.1f);
}

TEST_F(BlastTest, ADamageVolumeHurtsOnceAnIntervalUntilItIsLeft)
{
    MakeDamageVolume();
    const Health& victim = MakeVictim({1, 0, 0});
    RunSeconds(2.5);
    // The first blow falls on contact and the next ones a second apart: at about 0, 1 and 2 s, 100
    // points each.
    EXPECT_EQ(Wounds(victim), 300);
    victim.GetTransform().SetPosition({9, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(Wounds(victim), 300);
}

TEST_F(BlastTest, AHitMaySwitchItsDamageVolumeOff)
{
    SceneObject& volume = MakeDamageVolume().GetObject();
    const Health& victim = MakeVictim({1, 0, 0});
    // Switches the volume off from inside its own blow, while it is still dealing with the victim.
    victim.Events()->Hit.Add([&] { volume.SetActive(false); });
    RunSeconds(2);
    EXPECT_EQ(Wounds(victim), 100);
    // Switched on again, the volume finds the victim still inside and strikes at once, without
    // waiting out an interval.
    volume.SetActive(true);
    RunSeconds(0.1);
    EXPECT_EQ(Wounds(victim), 200);
}

TEST_F(BlastTest, ADamageVolumeWithoutARangeHasNoFallOff)
{
    DamageTrigger& volume = MakeDamageVolume();
    volume.DecreaseByDistance = true;
    // Nothing can be scaled against a range of 0, so the blow has to land with its full 100
    // points.
    volume.Range = 0;
    const Health& victim = MakeVictim({1, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(Wounds(victim), 100);
}

TEST_F(BlastTest, CirclingWithoutAPeriodStandsStill)
{
    const auto& mover = Spawn<Dynamics::MoveAround>([](Dynamics::MoveAround& move) { move.Period = 0; });
    RunFrames(2);
    const Vector3 first = mover.GetTransform().Position();
    RunSeconds(0.5);
    // An exact comparison also fails for a position that is not a number, which a division by the
    // period of 0 could produce.
    EXPECT_EQ(mover.GetTransform().Position(), first);
}

TEST_F(BlastTest, ALaterThrowStartsFromThePresentHeight)
{
    auto& thrown = Spawn<Dynamics::ThrowUp>();
    RunSeconds(5);
    // Moved after the first throw has had 5 s to finish. A throw that remembered its earlier
    // starting height would pull the object back below 40.
    thrown.GetTransform().SetPosition({0, 40, 0});
    thrown.Go();
    RunFrames(3);
    EXPECT_GE(thrown.GetTransform().Position().y, 40);
}

}  // namespace
}  // namespace Thalor::Framework
