/*
 * Checks how a health component turns hits into lost points, death, regeneration and marks, by
 * raising events on a spawned object and reading the results back. Make keeps that object in Body
 * and then listens for its deaths and health changes, so Hit and the expectations need Make, or
 * another assignment of Body, first. Deaths and Changes gather what was announced while RunSeconds
 * and RunFrames move the game on.
 */
#include "framework/core/health/Health.h"

#include "framework/core/Global.h"
#include "framework/core/health/DamageModifier.h"
#include "framework/core/health/HealthCollider.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/managers/CacheManager.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

class HealthTest : public EngineTest {
protected:
    void Make(const std::function<void(Health&)>& configure = [](Health&) {})
    {
        Body = Spawn<EventManager>().GetObject().Add<Health>(configure);
        Body->Events()->Die.Add([this] { ++Deaths; });
        Body->HealthChange.Add(
            [this](Health&, const HealthChangeEventArgs& args) { Changes.push_back(args.DeltaHealth); });
    }

    void Hit(float damage, HitType type = HitType::Bullet, HitSource source = HitSource::Player)
    {
        HitEventArgs hit(nullptr, type, source, nullptr);
        hit.Damage = damage;
        Body->Events()->RaiseHit(nullptr, hit);
    }

    Ref<Health> Body;
    int Deaths = 0;
    std::vector<float> Changes;
};

TEST_F(HealthTest, DamagePassesTheFactorAndThenTheArmour)
{
    Make([](Health& health) {
        health.Armor = 30;
        health.Modifier = std::make_shared<DamageModifier>(DamageModifier{{
            {HitSource::Player, HitType::Bullet | HitType::Explosion, 3},
            {HitSource::Player, HitType::None, 2},
        }});
    });
    // Bullet alone does not match the first entry, which wants Bullet and Explosion together, so
    // the None entry doubles 5 to 10 and the armour takes it all. The next hit carries both flags:
    // its 30 points use up the remaining 20 and leave 10 for the health.
    Hit(5);
    EXPECT_EQ(Body->Armor, 20);
    Hit(10, HitType::Bullet | HitType::Explosion | HitType::Hit1);
    EXPECT_EQ(Body->Armor, -10);
    // No entry names an enemy, so 7 passes unscaled, and the negative armour changes nothing. The
    // huge hit is announced as the 83 points that were left, 100 - 10 - 7, while LastHit keeps the
    // raw 1000.
    Hit(7, HitType::Bullet, HitSource::Enemy);
    Hit(-5);
    Hit(1000);
    Hit(1);
    EXPECT_EQ(Changes, (std::vector<float>{10, 7, 83}));
    EXPECT_EQ(Deaths, 1);
    EXPECT_EQ(Body->LastHit().Damage, 1000);
}

TEST_F(HealthTest, ADelayedDeathComesOnceAndNotDuringAPause)
{
    Make([](Health& health) { health.DieDelay = 2; });
    Hit(100);
    RunSeconds(1.9);
    // With the paused second 2.9 seconds pass, more than the delay of 2, so the death falls due
    // during the pause and has to come in the frame after it.
    Global::IsGamePaused = true;
    RunSeconds(1);
    EXPECT_FALSE(Body->IsDead());

    Global::IsGamePaused = false;
    RunFrames();
    EXPECT_EQ(Body->DeadTime(), Time::Now());
    RunSeconds(3);
    EXPECT_EQ(Deaths, 1);
}

TEST_F(HealthTest, RestoringOrAnotherDeathCancelsTheDelay)
{
    Make([](Health& health) {
        health.DieDelay = 1;
        health.RegenerateSpeed = 1;
    });
    Hit(100);
    Body->Restore(0.5f);
    RunSeconds(2);
    EXPECT_EQ(Deaths, 0);
    EXPECT_EQ(Body->CurrentHealth(), 50);

    Hit(100);
    Body->Events()->RaiseDie(nullptr);
    RunSeconds(2);
    EXPECT_EQ(Deaths, 1);
}

TEST_F(HealthTest, RegeneratesOnlyAfterAHitAndItsDelay)
{
    Make([](Health& health) {
        health.InitialHealth = 90;
        health.RegenerateSpeed = 5;
    });
    RunSeconds(4);
    Hit(10);
    // Regeneration waits three seconds from the hit: at 2.9 nothing has come back, and at 5.0 two
    // seconds of 5 points have raised 80 to about 90.
    RunSeconds(2.9);
    EXPECT_EQ(Body->CurrentHealth(), 80);
    RunSeconds(2.1);
    EXPECT_NEAR(Body->CurrentHealth(), 90, 0.2f);
    RunSeconds(3);
    EXPECT_EQ(Body->CurrentHealth(), 100);
    EXPECT_FALSE(Body->IsEnabled());

    // A negative speed drains without that wait: 99 points at 100 a second last 0.99 seconds.
    Body->RegenerateSpeed = -100;
    Hit(1);
    RunSeconds(1.1);
    EXPECT_EQ(Deaths, 1);
}

TEST_F(HealthTest, OnlyHitsThatHurtOrStrikeTheDeadLeaveMarks)
{
    Make([](Health& health) {
        health.HitParticles = {Template::Define("Sparks", [](SceneObject&) {})};
        health.Decals = {Template::Define("Hole", [](SceneObject&) {})};
        health.InverseHit = true;
        health.Invincible = true;
    });
    HitEventArgs hit(nullptr, HitType::Bullet, HitSource::Player, MakeBox({0, 0, 0}));
    hit.Point = {3, 0, 0};
    hit.Normal = Axis::Right;
    hit.CauseParticle = true;
    hit.Damage = 5;
    Body->Events()->RaiseHit(nullptr, hit);
    EXPECT_EQ(Body->LastHit().Damage, 5);

    Body->Invincible = false;
    hit.Damage = 0;
    Body->Events()->RaiseHit(nullptr, hit);
    EXPECT_EQ(Scenes::FindObject("Sparks"), nullptr);

    // The same hit without damage that left no mark on the living body leaves both marks once this
    // one has killed it.
    Hit(100);
    Body->Events()->RaiseHit(nullptr, hit);
    ASSERT_TRUE(Scenes::FindObject("Sparks") && Scenes::FindObject("Hole"));
    EXPECT_TRUE(IsNear(Scenes::FindObject("Sparks")->GetTransform().Forward(), -Axis::Right));
    EXPECT_TRUE(IsNear(Scenes::FindObject("Hole")->GetTransform().Position(), {0.6f, 0, 0}, 0.05f));
}

TEST_F(HealthTest, AHitZoneForwardsAScaledCopyWithItsBone)
{
    Make();
    auto& head = Spawn<EventManager>().GetObject().Add<HealthCollider>();
    head.Health = Body->Events();
    head.Factor = 2;
    head.Bone = HitBone::Head;
    Object* heardFrom = nullptr;
    Body->Events()->Hit.Add([&](Object* sender, HitEventArgs&) { heardFrom = sender; });

    RaycastHitEventArgs hit(nullptr, HitType::Raycast, HitSource::Player, nullptr);
    hit.Damage = 10;
    hit.AffectedCollider = MakeBox({0, 0, 0});
    Object shooter;
    // The zone raises a new hit on the body: 10 times the factor 2 takes 100 to 80, while the
    // caller's own arguments keep their 10.
    head.Events()->RaiseHit(&shooter, hit);

    EXPECT_EQ(Body->CurrentHealth(), 80);
    EXPECT_EQ(Body->LastHit().Bone, HitBone::Head);
    EXPECT_FALSE(Body->LastHit().AffectedCollider);
    EXPECT_EQ(heardFrom, &shooter);
    EXPECT_EQ(hit.Damage, 10);
}

TEST_F(HealthTest, AnObjectPooledByItsOwnDeathComesBackAlive)
{
    Template& crate = Template::Define("Crate", [](SceneObject& object) {
        object.Add<Managers::CacheBehavior>();
        auto& events = object.Add<EventManager>();
        events.Die.Add([&events] { events.DestroySelf(); });
        object.Add<Health>();
    });
    Spawn<Managers::CacheGroup>([&](Managers::CacheGroup& group) { group.Caches = {{crate, 1}}; });

    // The first turn ends with a dead, inactive crate, so the second shows that spawning restores
    // life and full health.
    for (int life = 0; life < 2; ++life) {
        Body = Managers::CacheManager::Spawn(crate, {}, {})->Get<Health>();
        EXPECT_FALSE(Body->IsDead());
        EXPECT_EQ(Body->CurrentHealth(), 100);
        Hit(100);
        EXPECT_FALSE(Body->GetObject().IsActive());
    }
}

}  // namespace

}  // namespace Thalor::Framework
