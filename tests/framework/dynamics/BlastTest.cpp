/*
 * Checks explosions, damage volumes, ragdolls, an explosive barrel, the on-screen indicator and
 * two simple movers in a running physics scene. Most tests place victims with plenty of health,
 * set off a blast or let a volume work for some time, and read the damage back as lost health.
 * Distances count from the blast or the volume's centre to the nearest face of a victim, not to
 * its middle. The ragdoll tests use a skeleton whose animation keeps it upright, so that a change
 * of pose comes from physics or from getting up.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/Camera.h"
#include "framework/core/health/Health.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "framework/dynamics/Explosion.h"
#include "framework/dynamics/ExplosionUIIndicator.h"
#include "framework/dynamics/ExplosiveObject.h"
#include "framework/dynamics/MoveAround.h"
#include "framework/dynamics/ThrowUp.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/managers/CacheManager.h"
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
        // The cube reaches half a metre to each side, so a victim placed at 2 has its nearest face
        // at 1.5.
        SceneObject& victim = MakeBox(position).GetObject();
        victim.Tag = "Player";
        victim.Add<EventManager>();
        // Both values are raised together, so that the victim starts unhurt and outlasts several
        // hits of 100.
        return victim.Add<Health>([](Health& health) { health.MaxHealth = health.InitialHealth = 1000; });
    }

    // Adds up all the damage since the start, which holds as long as a victim begins at its
    // maximum.
    static float Wounds(const Health& health) { return health.MaxHealth - health.CurrentHealth(); }

    static DamageTrigger& MakeDamageVolume()
    {
        // Reaches 1.5 metres from the origin to each side; a victim at 1 lies inside, one at 9
        // well outside.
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
            auto stand = std::make_shared<AnimationClip>(AnimationClip{.Name = "Stand", .Length = 1});
            // Each body gets a single key with its local position as built and no rotation.
            // Without a track, a bone would not be brought back upright by the animation.
            for (const Rigidbody* body : object.GetAllInChildren<Rigidbody>())
                stand->Tracks.push_back(
                    {body->GetObject().Name, {{0}, {body->GetTransform().LocalPosition()}}, {{0}, {Quaternion()}}});
            auto machine = std::make_shared<StateMachine>(std::make_shared<Model>(
                "Body", std::vector<ModelNode>(1), std::vector<std::shared_ptr<const AnimationClip>>{stand}));
            auto& layer = machine->AddLayer("Base");
            // All three states play the same clip, so a test tells the ways of getting up apart by
            // the state's name and not by the pose.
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
    // This thin wall stands between the blast and the covered victim, which at 2.5 metres would
    // otherwise be within reach.
    MakeBox({-1.5f, 0, 0}, {0.2f, 3, 3});
    // Comes last because the blast acts on what stands there when it is spawned. Its 100 arrive
    // whole at 1.5 metres, halved at 3.5 and not at all at 5.5.
    Spawn<Explosion>([](Explosion& explosion) { explosion.Raycast = true; });

    EXPECT_FLOAT_EQ(Wounds(near), 100);
    EXPECT_NEAR(Wounds(far), 50, 0.01f);
    EXPECT_EQ(Wounds(outside), 0);
    EXPECT_EQ(Wounds(covered), 0);
    // The hit reports the face turned towards the blast, which for a victim on the right is its
    // left one.
    EXPECT_TRUE(IsNear(near.LastHit().Normal, -Axis::Right));
}

TEST_F(BlastTest, EachColliderInReachIsHitButNotTheBlastsOwnAndGlassIsNoCover)
{
    SceneObject& crate = MakeVictim({2, 0, 0}).GetObject();
    // Side by side, so that none of the three hides another from the blast.
    crate.Add<SphereCollider>([](SphereCollider& ball) {
        ball.SetRadius(0.4f);
        ball.SetCenter({0, 0, 1.5f});
    });
    // With the box and the ball this makes three colliders on one object. Each takes its own hit
    // of 100, hence the 300 below.
    crate.Add<CapsuleCollider>().SetCenter({0, 0, -1.5f});
    Health& pane = MakeVictim({-3, 0, -0.8f});
    // Both this and its neighbour stand behind the wall, and the tag is what sets them apart: the
    // one tagged Glass is hit, the other is not.
    pane.GetObject().Tag = "Glass";
    const Health& hidden = MakeVictim({-3, 0, 0.8f});
    MakeBox({-1.5f, 0, 0}, {0.2f, 3, 3});

    SceneObject& bomb = MakeObjectAt({});
    bomb.Add<EventManager>();
    const Health& self = bomb.Add<Health>([](Health& health) { health.MaxHealth = health.InitialHealth = 1000; });
    Collider& shell = bomb.Add<BoxCollider>();
    Collider& spare = bomb.Add<SphereCollider>();
    // One of the blast's own colliders is on and the other off. Afterwards each must be as it was,
    // so switching both on would be wrong.
    spare.SetEnabled(false);
    bomb.Add<Explosion>([&](Explosion& explosion) {
        explosion.Radius = 3;
        explosion.Raycast = true;
        explosion.SelfColliders = {shell, spare};
    });

    EXPECT_FLOAT_EQ(Wounds(*crate.Get<Health>()), 300);
    EXPECT_FLOAT_EQ(Wounds(pane), 100);
    EXPECT_EQ(Wounds(hidden), 0);
    EXPECT_EQ(Wounds(self), 0);
    EXPECT_TRUE(shell.IsEnabled());
    EXPECT_FALSE(spare.IsEnabled());
}

TEST_F(BlastTest, AnExplosionThrowsACharacterWhoThenGetsUpWhereItLies)
{
    MakeFloor();
    AnimatorRagdoller& character = MakeCharacter();
    const Transform& hips = character.RootChildBody->GetTransform();
    // Goes limp in answer to the hit itself, while the explosion is still at work, so its push has
    // to reach bodies that have just been let loose.
    hips.GetObject().Require<EventManager>().Hit.Add([&] { character.SetIsRagdolled(true); });
    RunFrames();

    MakeObjectAt({0, 0, -1.5f}).Add<Explosion>([](Explosion& explosion) {
        explosion.Force = 6;
        // A change of velocity leaves mass out of account, so heavy and light limbs are thrown
        // alike.
        explosion.ForceMode = ForceMode::VelocityChange;
    });
    RunSeconds(3);
    const Vector3 lying = hips.Position();
    EXPECT_GT(lying.z, 2);
    EXPECT_LT(character.Head->Position().y, 0.6f);

    // This only asks the character to get up: it still counts as ragdolled for a while, which is
    // why the test waits for up to a second.
    character.SetIsRagdolled(false);
    ASSERT_TRUE(RunUntil([&] { return !character.IsRagdolled(); }, 1));
    RunFrames();
    // Upright, the head is 0.6 above the hips again, and the hips are still where the body came to
    // lie instead of back at the start.
    EXPECT_NEAR(character.Head->Position().y - hips.Position().y, 0.6f, 0.01f);
    EXPECT_NEAR(hips.Position().z, lying.z, 0.1f);
}

TEST_F(BlastTest, HowACharacterLiesDecidesHowItGetsUp)
{
    for (const auto& [pitch, state] : {std::pair(-90.0f, "Base.GetUpFromBack"), {90, "Base.GetUpFromBelly"}}) {
        AnimatorRagdoller& character = MakeCharacter();
        int changes = 0;
        character.StateChanged.Add([&] { ++changes; });
        character.SetIsRagdolled(true);
        // Repeating the present state must raise no event. The two changes expected below are
        // going limp and getting up.
        character.SetIsRagdolled(true);
        // A pitch of -90 turns the face up and the head towards negative z; 90 turns the face down
        // and the head towards positive z. The expected forward direction is therefore pitch / 90,
        // or -1 and 1.
        character.RootBone->SetEulerAngles({pitch, 0, 0});
        character.Toggle();
        RunFrames();
        // Comes while the character is getting up and must neither add a third change nor break
        // off the state that was chosen.
        character.Toggle();
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(character.GetObject().Require<Animator>().CurrentState(0).FullPath, AnimationId(state));
        EXPECT_NEAR(character.GetTransform().Forward().z, pitch / 90, 0.01f) << "from its feet to its head";
    }
}

TEST_F(BlastTest, ADamageVolumeHurtsOnceAnIntervalUntilItIsLeft)
{
    MakeDamageVolume();
    const Health& victim = MakeVictim({1, 0, 0});
    // Strikes fall at about 0, 1 and 2 seconds, which makes three of 100.
    RunSeconds(2.5);
    EXPECT_EQ(Wounds(victim), 300);
    victim.GetTransform().SetPosition({9, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(Wounds(victim), 300);
}

TEST_F(BlastTest, AHitMaySwitchItsDamageVolumeOff)
{
    SceneObject& volume = MakeDamageVolume().GetObject();
    const Health& victim = MakeVictim({1, 0, 0});
    // The volume is switched off from inside its own strike, while it is still dealing with those
    // it holds.
    victim.Events()->Hit.Add([&] { volume.SetActive(false); });
    RunSeconds(2);
    EXPECT_EQ(Wounds(victim), 100);
    // Switched on again, it strikes whoever is inside at once and does not wait for an interval to
    // pass.
    volume.SetActive(true);
    RunSeconds(0.1);
    EXPECT_EQ(Wounds(victim), 200);
}

TEST_F(BlastTest, ADamageVolumeWeakensToNothingAtItsRangeAndStillStrikes)
{
    // Reaches 6 metres to each side, so that even the victim at 4 is inside the volume though
    // beyond the range of its damage.
    BoxCollider& box = MakeBox({}, Vector3(12));
    box.SetTrigger(true);
    box.GetObject().Add<DamageTrigger>([](DamageTrigger& volume) {
        volume.Unlimite = true;
        volume.DecreaseByDistance = true;
    });
    // From the volume's centre to the victim's nearest face, and what it takes.
    const struct {
        Vector3 Direction;
        float Distance;
        float Damage;
    } cases[] = {{Axis::Right, 0, 100}, {-Axis::Right, 1.5f, 50}, {Axis::Forward, 3, 0}, {-Axis::Forward, 4, 0}};
    std::vector<const Health*> victims;
    std::vector<int> hits(std::size(cases));
    for (const auto& [direction, distance, damage] : cases) {
        // Half the cube's width is added so that its near face, not its centre, lies at the given
        // distance.
        Health& victim = MakeVictim(direction * (distance + 0.5f));
        // The index is copied before the victim joins the list, so each listener keeps its own
        // counter. A strike of 0 damage must still raise the event once.
        victim.Events()->Hit.Add([&hits, i = victims.size()] { ++hits[i]; });
        victims.push_back(&victim);
    }
    RunSeconds(0.1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(Wounds(*victims[i]), cases[i].Damage) << cases[i].Distance;
        EXPECT_EQ(hits[i], 1) << cases[i].Distance;
    }
}

TEST_F(BlastTest, ADamageVolumeKeepsWhoIsInsideThroughAStandstill)
{
    MakeDamageVolume();
    const Health& victim = MakeVictim({1, 0, 0});
    RunSeconds(0.5);
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(Wounds(victim), 100);
    Time::SetScale(1);
    // Half a second before the standstill and 0.6 after it make more than one interval, so the
    // second strike is due. The three seconds between count for nothing, and the victim is still
    // known to be inside.
    RunSeconds(0.6);
    EXPECT_EQ(Wounds(victim), 200);
}

TEST_F(BlastTest, WhatADamageVolumeCannotHurtStillSpendsItsUse)
{
    DamageTrigger& volume = MakeDamageVolume();
    volume.Unlimite = false;
    // Carries the victims' tag but no health. Meeting it uses up the single strike, so the real
    // victim that comes later is left alone.
    MakeBox({1, 0, 0}).GetObject().Tag = "Player";
    RunSeconds(0.1);
    EXPECT_EQ(volume.TriggerCount, 0);
    const Health& victim = MakeVictim({-1, 0, 0});
    RunSeconds(1.5);
    EXPECT_EQ(Wounds(victim), 0);
}

TEST_F(BlastTest, ADamageVolumeWithoutARangeHasNoFallOff)
{
    DamageTrigger& volume = MakeDamageVolume();
    volume.DecreaseByDistance = true;
    // A range of zero must turn the weakening off; dividing the distance by it would give no
    // usable damage.
    volume.Range = 0;
    const Health& victim = MakeVictim({1, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(Wounds(victim), 100);
}

TEST_F(BlastTest, CirclingWithoutAPeriodStandsStill)
{
    const auto& mover = Spawn<Dynamics::MoveAround>([](Dynamics::MoveAround& move) { move.Period = 0; });
    RunFrames(2);
    // Read after two frames, so that the mover has had time to take its place before the check
    // that it stays there.
    const Vector3 first = mover.GetTransform().Position();
    RunSeconds(0.5);
    EXPECT_EQ(mover.GetTransform().Position(), first);
}

TEST_F(BlastTest, ALaterThrowStartsFromThePresentHeight)
{
    auto& thrown = Spawn<Dynamics::ThrowUp>();
    // Leaves the first throw time to run its course. The second then starts at 40, and a start
    // height kept from the first throw would pull the object down.
    RunSeconds(5);
    thrown.GetTransform().SetPosition({0, 40, 0});
    thrown.Go();
    RunFrames(3);
    EXPECT_GE(thrown.GetTransform().Position().y, 40);
}

TEST_F(BlastTest, ADamagedBarrelBurnsDownBlowsUpAndComesBackWholeFromItsPool)
{
    Template& fire = Template::Define("Fire", [](SceneObject& object) { object.Add<Managers::CacheBehavior>(); });
    Template& blast = Template::Define("Blast", [](SceneObject& object) { object.Add<Explosion>().Damage = 60; });
    // Filled by the template's builder whenever a stave is built, which lets the test find the
    // staves that the barrel scatters by itself.
    std::vector<Ref<Rigidbody>> staves;
    Template& stave =
        Template::Define("Stave", [&](SceneObject& object) { staves.emplace_back(object.Add<Rigidbody>()); });
    Template& barrelKind = Template::Define("Barrel", [&](SceneObject& object) {
        object.Add<Managers::CacheBehavior>();
        object.Add<BoxCollider>();
        object.Add<EventManager>();
        object.Add<Health>();
        auto& explosive = object.Add<Dynamics::ExplosiveObject>();
        explosive.FireTemplate = fire;
        explosive.FireDamageSpeed = 40;
        explosive.ExpTemplate = blast;
        explosive.ExplodedObjects = {object.AddChild("Wreck")};
        explosive.SpreadObjects = {stave};
        explosive.DestroyDelay = 1;
    });
    const SceneObject& pool = Spawn<Managers::CacheGroup>([&](auto& group) {
                                  // The fire has to stay first in this list, because the flame is
                                  // looked up below as the pool's first child.
                                  group.Caches = {{fire, 1}, {barrelKind, 1}};
                              }).GetObject();
    const SceneObject& flame = pool.Child(0);
    const Health& bystander = MakeVictim({2, 0, 0});

    // The pool holds one barrel, so the second round gets the same one back. Its health, its wreck
    // and its fire must all have been reset for the round to go alike, and the bystander's total
    // grows by 60 each time.
    for (const float wounds : {60.0f, 120.0f}) {
        const SceneObject& barrel = *Managers::CacheManager::Spawn(barrelKind, {});
        const SceneObject& wreck = barrel.Child(0);
        // Shows that an undamaged barrel does not catch fire by itself, nor still burns from the
        // round before.
        RunSeconds(2);
        EXPECT_FALSE(flame.IsActive() || wreck.IsActive());
        // Two blasts of 60 from this far take about 30 each and leave the barrel some 40 of its
        // 100. Fire at 40 a second uses that up in about a second: still burning after half a
        // second, blown up after one and a half. The bystander is out of these blasts' reach, so
        // its wounds come from the barrel.
        blast.Instantiate({-4, 0, 0}, {});
        blast.Instantiate({-4, 0, 0}, {});
        RunSeconds(0.5);
        EXPECT_TRUE(flame.IsActive());
        RunSeconds(1);
        EXPECT_TRUE(!flame.IsActive() && wreck.IsActiveInHierarchy());
        EXPECT_EQ(Wounds(bystander), wounds);
        // Covers the delay of one second between the explosion and the return to the pool.
        RunSeconds(1);
        EXPECT_TRUE(Managers::CacheManager::IsCached(barrel));
    }
    // Counts the staves that were thrown sideways: 20 over two rounds, or ten for each explosion.
    EXPECT_EQ(std::ranges::count_if(staves, [](const auto& body) { return body->Velocity().x != 0; }), 20);
}

TEST_F(BlastTest, AnIndicatorSitsOnItsPlaceOrPointsToItFromTheEdge)
{
    constexpr float Size = 20;
    Spawn<Camera>().GetObject().Tag = Camera::MainTag;
    const auto& indicator = MakeObjectAt({0, 0, 25}).Add<Dynamics::ExplosionUIIndicator>();
    // Held as a reference, so that the checks after the move read the layout of the latest frame.
    const auto& layout = indicator.CurrentLayout();
    RunFrames();
    EXPECT_TRUE(layout.Icon.Contains(Vector2(640, 360)) && !layout.Arrow);
    EXPECT_FLOAT_EQ(layout.Tint.G, 0.5f);

    // Now behind the camera and to its right, so the place cannot be shown itself. The arrow sits
    // against the right edge of the 1280 wide screen with its centre at 1270, and the icon beside
    // it at 1258.
    indicator.GetTransform().SetPosition({10, 0, -10});
    RunFrames();
    EXPECT_NEAR(layout.Icon.Center().x, 1280 - 1.1f * Size, 0.01f);
    EXPECT_NEAR(layout.Arrow.value().Center().x, 1280 - Size / 2, 0.01f);
    EXPECT_NEAR(layout.ArrowRotation, -90, 0.01f);
}

TEST_F(BlastTest, CirclingGoesAQuarterRoundInAQuarterOfItsPeriod)
{
    auto& mover = MakeObjectAt({0, 3, 0}).Add<Dynamics::MoveAround>();
    mover.Move();
    // One whole round and a quarter, which must end where a quarter alone would. The height of 3
    // is kept, and the tolerance allows for the length of a frame.
    RunSeconds(mover.Period * 1.25);
    EXPECT_TRUE(IsNear(mover.GetTransform().Position(), {1, 3, 0}, 0.03f));
}

}  // namespace
}  // namespace Thalor::Framework
