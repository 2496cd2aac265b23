#include "framework/weapons/Weapon.h"

#include "bench/AllocationCounter.h"
#include "framework/core/health/Health.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/weapons/RaycastBullet.h"
#include "framework/weapons/presentation/WeaponSpreadShake.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework::Weapons {
namespace {

constexpr float FullHealth = 10000;
constexpr float ShotDamage = 20;

/// Ends as it starts, as a shot that bursts where its weapon's ray hit does.
class InstantBullet : public StraightLineBullet {
public:
    void StartJourney() override
    {
        StraightLineBullet::StartJourney();
        OnDie(nullptr);
    }
};

/// A gun at the origin that points along +z, with a pool of one bullet, so that every shot reuses the last one's.
class WeaponTest : public EngineTest {
protected:
    template <class BulletType>
    static BulletType& MakeBullet(SceneObject& object)
    {
        object.Add<Managers::CacheBehavior>();
        auto& bullet = object.Add<BulletType>();
        bullet.LifeTime = 5;
        return bullet;
    }

    template <class BulletType>
    static void Bare(SceneObject& object)
    {
        MakeBullet<BulletType>(object);
    }

    static void Ball(SceneObject& object, bool falls)
    {
        object.Add<SphereCollider>().SetRadius(0.1f);
        object.Add<Rigidbody>().UseGravity = falls;
        MakeBullet<Bullet>(object);
    }

    /// Its two projectiles are alike.
    void MakeGun(ProjectileType type, const ObjectBuilder& buildBullet)
    {
        Template& bullet = Template::Define("Bullet", buildBullet);
        SceneObject::Create("Gun", [&](SceneObject& object) {
            object.Tag = "Player";
            Pool = object.AddChild("Pool");
            Pool->Add<Managers::CacheGroup>().Caches = {{bullet, 1}};
            WeaponProjectile projectile;
            projectile.SpawnPoint = object.GetTransform();
            projectile.BulletTemplate = bullet;
            projectile.Type = type;
            projectile.InstantHitDamage = ShotDamage;
            projectile.InfinitAmmo = true;
            projectile.Automatic = 1;
            Gun = object.Add<Weapon>();
            Gun->Projectiles = {projectile, projectile};
        });
        RunFrames();
    }

    Health& MakeVictim(Vector3 position, Vector3 size = Vector3(1))
    {
        SceneObject& victim = MakeBox(position, size).GetObject();
        victim.Add<EventManager>().Hit.Add([this] { ++Hits; });
        return victim.Add<Health>([](Health& health) { health.MaxHealth = health.InitialHealth = FullHealth; });
    }

    void FireAndWait(double seconds = 3)
    {
        Gun->StartFire();
        RunSeconds(seconds);
    }

    WeaponProjectile& Shot() { return Gun->Projectiles.front(); }
    bool IsOnlyBulletIdle() const { return Pool->ChildCount() == 1 && !Pool->Child(0).IsActive(); }

    Ref<Weapon> Gun;
    Ref<SceneObject> Pool;
    int Hits = 0;
};

TEST_F(WeaponTest, EveryKindOfShotHurtsWhatItHitsAndGoesBackToItsPool)
{
    const std::pair<ProjectileType, ObjectBuilder> kinds[] = {
        {ProjectileType::StraightLine, [](SceneObject& object) { Ball(object, false); }},
        {ProjectileType::Raycast, Bare<RaycastBullet>},
        {ProjectileType::Curve, [](SceneObject& object) { Ball(object, true); }},
    };
    for (const auto& [type, build] : kinds) {
        SCOPED_TRACE(int(type));
        Restart();
        MakeGun(type, build);
        const Health& victim = MakeVictim({12, 0, 16}, Vector3(1.5f));
        Gun->Target = victim.GetTransform().Position();
        FireAndWait();
        FireAndWait();
        EXPECT_EQ(victim.CurrentHealth(), FullHealth - 2 * ShotDamage);
        EXPECT_EQ(victim.LastHit().Hitter(), &Gun->GetObject());
        EXPECT_TRUE(IsOnlyBulletIdle());
    }
}

TEST_F(WeaponTest, AnExactThrowReachesATargetAboveOrBelowAFlatArc)
{
    MakeGun(ProjectileType::Curve, [](SceneObject& object) { Ball(object, true); });
    Shot().CurveParams.ThrowAngle = 10;
    Shot().CurveParams.ExactSpeed = true;
    Shot().InitialSpeed = 100;
    for (const Vector3& place : {Vector3(0, -3, 10), Vector3(30, 3, 0)}) {
        const Health& victim = MakeVictim(place, Vector3(0.5f));
        Gun->Target = place;
        FireAndWait();
        EXPECT_LT(victim.CurrentHealth(), FullHealth) << place.y;
    }
}

TEST_F(WeaponTest, ALevelThrowAtATargetLeavesAtTheInitialSpeed)
{
    MakeGun(ProjectileType::Curve, [](SceneObject& object) { Ball(object, true); });
    Shot().CurveParams.ThrowAngle = 0;
    Gun->Target = Vector3(0, 0, 20);
    FireAndWait(0.1);
    EXPECT_NEAR(Pool->Child(0).Require<Rigidbody>().Velocity().z, Shot().InitialSpeed, 0.01f);
}

TEST_F(WeaponTest, AReusedBulletKeepsNeitherTheDistanceNorTheHitTypeOfItsLastFlight)
{
    MakeGun(ProjectileType::Raycast,
            [](SceneObject& object) { MakeBullet<RaycastBullet>(object).DamageFallOf = 0.5f; });
    const Health& victim = MakeVictim({0, 0, 20});
    Shot().HitType = HitType::Hit3;
    FireAndWait();
    EXPECT_NEAR(victim.LastHit().Damage, ShotDamage / 2, 0.5f);
    EXPECT_TRUE(victim.LastHit().IsTypeOf(HitType::Hit3));

    Shot().HitType = HitType::None;
    FireAndWait();
    EXPECT_FALSE(victim.LastHit().IsTypeOf(HitType::Hit3));

    Shot().HitAtSpawn = true;
    FireAndWait();
    EXPECT_EQ(victim.LastHit().Damage, ShotDamage);
    EXPECT_EQ(Hits, 3) << "the trace of a shot that has hit must not hit again";
}

TEST_F(WeaponTest, ARayBulletHitsInFullInItsLastFrameAndEndsWhereItHit)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    const Health& victim = MakeVictim({0, 0, 10});
    Shot().InitialSpeed = 2000;
    Shot().Range = 10;
    FireAndWait();
    EXPECT_EQ(victim.LastHit().Damage, ShotDamage);
    EXPECT_EQ(victim.LastHit().Hitter(), &Gun->GetObject());
    EXPECT_TRUE(IsNear(Pool->Child(0).GetTransform().Position(), {0, 0, 9.5f}));
}

TEST_F(WeaponTest, ABulletThatEndsAsItStartsStaysIdle)
{
    MakeGun(ProjectileType::Raycast, Bare<InstantBullet>);
    FireAndWait(0.1);
    EXPECT_TRUE(IsOnlyBulletIdle());
}

TEST_F(WeaponTest, ABulletThatTouchesTwoThingsAtOnceHitsOne)
{
    MakeGun(ProjectileType::StraightLine, [](SceneObject& object) { Ball(object, false); });
    MakeVictim({-0.5f, 0, 10});
    MakeVictim({0.5f, 0, 10});
    FireAndWait();
    EXPECT_EQ(Hits, 1);
}

TEST_F(WeaponTest, AClipIsReloadedFromTheReserveUntilThatIsEmpty)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    MakeVictim({0, 0, 2});
    Shot().InfinitAmmo = false;
    Shot().Automatic = 0;
    Shot().FireInterval = 0.1f;
    Shot().ClipSize = 3;
    Shot().SetClipAmmo(3);
    Shot().SetAmmo(2);
    FireAndWait(1);
    EXPECT_EQ(Hits, 3);
    EXPECT_EQ(Gun->State(), WeaponState::Reloading);
    RunSeconds(3);
    EXPECT_EQ(Hits, 5);
    EXPECT_FALSE(Gun->HasAmmo());
}

TEST_F(WeaponTest, AChangeOfProjectileDuringAShakeLeavesEachItsOwnSpread)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    Gun->Projectiles[0].Spread = Vector2(1);
    Gun->Projectiles[1].Spread = Vector2(2);
    Gun->GetObject().Add<WeaponSpreadShake>().Shake({.Intensity = Vector2(5), .Duration = 1}, {});
    RunSeconds(0.3);
    EXPECT_GT(Gun->Projectiles[0].Spread.x, 1);
    Gun->ChangeProjectile(1);
    RunSeconds(1);
    EXPECT_EQ(Gun->Projectiles[0].Spread, Vector2(1));
    EXPECT_EQ(Gun->Projectiles[1].Spread, Vector2(2));
}

TEST_F(WeaponTest, SteadyFireFromAWarmPoolAllocatesNothing)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    MakeVictim({0, 0, 15});
    Shot().Automatic = 0;
    Shot().FireInterval = 0.05f;
    FireAndWait();

    Hits = 0;
    const AllocationCounter allocations;
    RunSeconds(3);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(Hits, 30);
}

}  // namespace
}  // namespace Thalor::Framework::Weapons
