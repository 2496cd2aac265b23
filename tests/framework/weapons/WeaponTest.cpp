/*
 * Fires weapons at boxes with health and checks hits, damage, ammunition, aim and effects. MakeGun
 * defines a bullet template and builds a gun whose pool holds one bullet; a test then adjusts the
 * first projectile through Shot, fires with FireAndWait and reads the victim, the pool or the
 * gun's state. Since every shot takes the same bullet out of the pool, anything left over from one
 * flight would show in the next. Hits counts the blows on all victims of a test and has to be set
 * back by hand where a test counts anew. The mortar test stands apart and builds its own objects.
 */
#include "framework/weapons/Weapon.h"

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/health/Health.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/weapons/CurveWeaponAsist.h"
#include "framework/weapons/Mortar.h"
#include "framework/weapons/RaycastBullet.h"
#include "framework/weapons/presentation/MuzzleEffects.h"
#include "framework/weapons/presentation/WeaponLaser.h"
#include "framework/weapons/presentation/WeaponSounds.h"
#include "framework/weapons/presentation/WeaponSpreadShake.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Weapons {
namespace {

// Far more than any test here takes away, so no victim dies and the damage can be read as a
// difference.
constexpr float FullHealth = 10000;
constexpr float ShotDamage = 20;

/// Ends as it starts, as a shot that bursts where its weapon's ray hit does.
class InstantBullet : public StraightLineBullet {
public:
    void StartJourney() override
    {
        // The base class must start the journey first. The bullet then dies inside the call,
        // before the weapon gets control back.
        StraightLineBullet::StartJourney();
        OnDie(nullptr);
    }
};

/// Stays where it struck, as an arrow would.
class StickingBullet : public Bullet {
public:
    void DestroySelf() override {}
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

    // Gives MakeBullet the form of an ObjectBuilder by dropping its result. The bullet has no
    // collider and no body.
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
            // One bullet in stock. A second child of the pool would mean that a shot could not
            // reuse the first.
            Pool->Add<Managers::CacheGroup>().Caches = {{bullet, 1}};
            WeaponProjectile projectile;
            projectile.SpawnPoint = object.GetTransform();
            projectile.BulletTemplate = bullet;
            projectile.Type = type;
            projectile.InstantHitDamage = ShotDamage;
            projectile.InfinitAmmo = true;
            // The number of shots for one pull of the trigger. At 0 the weapon fires on for as
            // long as the trigger is held.
            projectile.Automatic = 1;
            Gun = object.Add<Weapon>();
            // Copies the projectile twice, so it has to be complete by this line. Later changes
            // through Shot touch the first copy alone.
            Gun->Projectiles = {projectile, projectile};
        });
        // Lets the gun and its pool wake before a test fires.
        RunFrames();
    }

    Health& MakeVictim(Vector3 position, Vector3 size = Vector3(1))
    {
        SceneObject& victim = MakeBox(position, size).GetObject();
        victim.Add<EventManager>().Hit.Add([this] { ++Hits; });
        return victim.Add<Health>([](Health& health) { health.MaxHealth = health.InitialHealth = FullHealth; });
    }

    // Leaves the trigger pulled. With AutoStopFire in its initial state the weapon lets go by
    // itself after its shots, which is why calls in a row each fire anew.
    void FireAndWait(double seconds = 3)
    {
        Gun->StartFire();
        RunSeconds(seconds);
    }

    // Stays the first projectile even after the gun has changed to another.
    WeaponProjectile& Shot() { return Gun->Projectiles.front(); }
    // True when the bullet has come back and no other was made beside it.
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
        // Starts each kind with a fresh scene, as MakeGun defines the same template name and
        // builds another gun.
        Restart();
        MakeGun(type, build);
        // Off to the side of the gun's +z and 20 m away (12, 16, 20), so a shot hits by following
        // the target and not by flying straight ahead.
        const Health& victim = MakeVictim({12, 0, 16}, Vector3(1.5f));
        Gun->Target = victim.GetTransform().Position();
        FireAndWait();
        // The second shot reuses the bullet of the first. Both have to count in full: 10000 - 2 *
        // 20 = 9960.
        FireAndWait();
        EXPECT_EQ(victim.CurrentHealth(), FullHealth - 2 * ShotDamage);
        // The gun is named as the hitter, not the bullet that touched the victim.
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
    // One place is lower than the gun, the other higher. At 10 degrees a straight line rises to 30
    // * tan(10°) = 5.3 m over 30 m, so a point 3 m up can still be reached by an arc at the right
    // speed.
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
    // No speed carries a level throw to a target at its own height under gravity, so there is no
    // exact answer to solve for. The bullet must leave with InitialSpeed instead.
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
    // The fall-off of 0.5 takes away half of the 20 by the time the bullet arrives.
    EXPECT_NEAR(victim.LastHit().Damage, ShotDamage / 2, 0.5f);
    EXPECT_TRUE(victim.LastHit().IsTypeOf(HitType::Hit3));

    Shot().HitType = HitType::None;
    FireAndWait();
    EXPECT_FALSE(victim.LastHit().IsTypeOf(HitType::Hit3));

    // This shot hits as it is fired, so no distance may be left from the flights before: the
    // damage is the full 20. The bullet still flies on as a trace, and the count of 3 shows that
    // it does no harm.
    Shot().HitAtSpawn = true;
    FireAndWait();
    EXPECT_EQ(victim.LastHit().Damage, ShotDamage);
    EXPECT_EQ(Hits, 3) << "the trace of a shot that has hit must not hit again";
}

TEST_F(WeaponTest, ARayBulletHitsInFullInItsLastFrameAndEndsWhereItHit)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    const Health& victim = MakeVictim({0, 0, 10});
    // At this speed the range of 10 is used up in 0.005 s, so the flight begins and ends within
    // one frame. The hit must still be found, and at full damage.
    Shot().InitialSpeed = 2000;
    Shot().Range = 10;
    FireAndWait();
    EXPECT_EQ(victim.LastHit().Damage, ShotDamage);
    EXPECT_EQ(victim.LastHit().Hitter(), &Gun->GetObject());
    // The box is 1 m deep and centred at z = 10, so its near face is at 9.5. The bullet stops
    // there and not at the end of its range.
    EXPECT_TRUE(IsNear(Pool->Child(0).GetTransform().Position(), {0, 0, 9.5f}));
}

TEST_F(WeaponTest, ABulletThatEndsAsItStartsStaysIdle)
{
    MakeGun(ProjectileType::Raycast, Bare<InstantBullet>);
    FireAndWait(0.1);
    // The bullet has already gone back to the pool when the call that starts it returns, and must
    // not be woken again after that.
    EXPECT_TRUE(IsOnlyBulletIdle());
}

TEST_F(WeaponTest, ABulletThatTouchesTwoThingsAtOnceHitsOne)
{
    // The second stays where it struck, and so is still there for the other contact of that step.
    for (const bool sticks : {false, true}) {
        Restart();
        // The count belongs to the fixture and is not part of the scene that Restart renews.
        Hits = 0;
        MakeGun(ProjectileType::StraightLine, [sticks](SceneObject& object) {
            object.Add<SphereCollider>().SetRadius(0.1f);
            object.Add<Rigidbody>().UseGravity = false;
            if (sticks)
                MakeBullet<StickingBullet>(object);
            else
                MakeBullet<Bullet>(object);
        });
        // The two boxes are 1 m wide and meet at x = 0, right in the line of fire. A ball of
        // radius 0.1 touches both in the same step.
        MakeVictim({-0.5f, 0, 10});
        MakeVictim({0.5f, 0, 10});
        FireAndWait();
        EXPECT_EQ(Hits, 1) << sticks;
        // A sticking bullet stays active in the scene, while an ordinary one is back in the pool.
        EXPECT_EQ(Pool->Child(0).IsActive(), sticks);
    }
}

TEST_F(WeaponTest, AClipIsReloadedFromTheReserveUntilThatIsEmpty)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    MakeVictim({0, 0, 2});
    Shot().InfinitAmmo = false;
    Shot().Automatic = 0;
    Shot().FireInterval = 0.1f;
    Shot().ClipSize = 3;
    // Three rounds in the clip and two in reserve. The first second uses up the clip at 0.1 s a
    // shot and leaves the gun reloading. The reload can bring just two more, so the hits end at 5.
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
    // Changed in the middle of the shake, which lasts 1 s. The first projectile has to get its
    // spread of 1 back although it is no longer selected, and the second must keep its 2.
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
    // Warms everything up before the count begins. With Automatic at 0 the trigger stays pulled,
    // so the gun goes on firing through the measured seconds.
    FireAndWait();

    Hits = 0;
    const AllocationCounter allocations;
    RunSeconds(3);
    EXPECT_EQ(allocations.Count(), 0u);
    // Guards against a gun that has stopped and so allocates nothing: three seconds at 0.05 s a
    // shot leave room for about 60.
    EXPECT_GT(Hits, 30);
}

TEST_F(WeaponTest, ABurstRunsToItsEndUnlessItIsForcedToStop)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    MakeVictim({0, 0, 1});
    Shot().Automatic = 3;
    Shot().FireInterval = 0.2f;
    // The shots of a burst fall at about 0, 0.2 and 0.4 s, so one is out when the stop comes at
    // 0.1 s. StopFire lets the other two follow, ForceStopFire drops them.
    for (const auto& [stop, hits] : {std::pair(&Weapon::StopFire, 3), {&Weapon::ForceStopFire, 1}}) {
        Hits = 0;
        FireAndWait(0.1);
        std::invoke(stop, *Gun);
        RunSeconds(1);
        EXPECT_EQ(Hits, hits);
    }

    Hits = 0;
    Gun->AutoStopFire = false;
    // Releases the trigger first, so that the next pull counts as a new one. With AutoStopFire off
    // it then stays pulled, and the second StartFire adds no burst.
    Gun->StopFire();
    FireAndWait(1);
    FireAndWait(1);
    EXPECT_EQ(Hits, 3) << "the trigger was not let go in between";
}

TEST_F(WeaponTest, RequestsAreServedInTheirOrderAndAmmunitionKeepsToItsLimits)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    // Refused, because the clip is still full.
    EXPECT_FALSE(Gun->RequestReload());
    // AddAmmo returns how much was taken in. After 50 there is room for 20 more of the 500, then
    // for none. The braces fix the order of the calls from left to right.
    EXPECT_EQ((std::array{Gun->AddAmmo(0, 50), Gun->AddAmmo(0, 500), Gun->AddAmmo(0, 1)}), (std::array{50, 20, 0}));
    Shot().SetClipAmmo(12);
    Gun->RequestReload();
    RunSeconds(0.5);
    // Cancelled before the reload was done, so the clip stays at its 12 rounds.
    Gun->CancelReload();
    RunSeconds(1);
    EXPECT_EQ(Shot().ClipAmmo(), 12);

    Shot().EquipTime = 0.5f;
    Gun->Projectiles[1].Name = "Golden";
    // The three requests are served in a fixed order and not in that of the calls: first the
    // reload, then the busy time, then the change of projectile.
    Gun->ChangeProjectile("Golden");
    Gun->SetBusy(0.5f);
    Gun->RequestReload();
    for (const WeaponState state :
         {WeaponState::Reloading, WeaponState::Busy, WeaponState::ChangeProjectile, WeaponState::Ready})
        ASSERT_TRUE(RunUntil([&] { return Gun->State() == state; }, 1.1));
    EXPECT_EQ(Gun->SelectedProjectileIndex(), 1);
    // The reload came before the change, so it filled the first projectile: the 18 rounds its clip
    // lacked came out of a full reserve of 240.
    EXPECT_EQ(Shot().Ammo(), 240 - 18);
}

TEST_F(WeaponTest, ABulletWithGravityFollowsItsArcNoseFirst)
{
    MakeGun(ProjectileType::StraightLine,
            [](SceneObject& object) { MakeBullet<StraightLineBullet>(object).Gravity = -10; });
    Shot().InitialSpeed = 10;
    // Gives a launch at 45 degrees: about 7.07 m/s both up and forward. Against a gravity of 10
    // the peak comes after 0.707 s, 2.5 m up and 5 m ahead.
    Gun->Target = Vector3(0, 1, 1);
    FireAndWait(0.1);
    const Transform& bullet = Pool->Child(0).GetTransform();
    // The nose follows the velocity, so it dips below level just after the peak.
    ASSERT_TRUE(RunUntil([&] { return bullet.Forward().y < 0; }, 1));
    EXPECT_TRUE(IsNear(bullet.Position(), {0, 2.5f, 5}, 0.5f)) << "the nose lags a little behind the peak";
}

TEST_F(WeaponTest, TheAssistAimsThrowsAtWhatLiesAheadButNeverTooClose)
{
    MakeGun(ProjectileType::Curve, Bare<Bullet>);
    Gun->GetObject().Add<CurveWeaponAsist>().AimDirection = Gun->GetTransform();
    Transform& wall = MakeBox({}).GetTransform();
    // Each pair holds the distance to the wall and that of the aim. Between 3 and 50 the aim is on
    // the wall; a nearer wall gives 3 and a farther one 50.
    for (const auto& [distance, thrown] : {std::pair(2.0f, 3.0f), {4, 4}, {20, 20}, {200, 50}}) {
        // The box is 1 m deep, so half a metre more puts its near face at the distance.
        wall.SetPosition({0, 0, distance + 0.5f});
        FireAndWait(0.1);
        EXPECT_TRUE(IsNear(Gun->Target.value(), {0, 0, thrown}));
    }
}

TEST_F(WeaponTest, TheAssistThrowsAtTheSpawnPointsPitchWithinItsLimits)
{
    MakeGun(ProjectileType::Curve, Bare<Bullet>);
    auto& assist = Gun->GetObject().Add<CurveWeaponAsist>();
    assist.AimDirection = Gun->GetTransform();
    assist.MinAngle = 30;
    assist.MaxAngle = 60;
    // A pitch of 40 lies between the limits and is used as it is, while 70 is cut to 60 and -10 is
    // raised to 30.
    for (const auto& [pitch, angle] : {std::pair(70.f, 60.f), {40, 40}, {-10, 30}}) {
        const float radians = pitch * Math::DegToRad;
        Gun->GetTransform().SetRotation(Math::LookRotation({0, std::sin(radians), std::cos(radians)}));
        FireAndWait(0.1);
        EXPECT_NEAR(Shot().CurveParams.ThrowAngle, angle, 0.01f) << "pitched " << pitch;
    }
}

TEST_F(WeaponTest, AMortarShellFallsForAsLongAsItsWhistleAndLeavesAnExplosion)
{
    Ref<SceneObject> shell;
    Ref<SceneObject> explosion;
    // Held through a Ref, which turns empty when the mortar is destroyed and can therefore still
    // be tested at the end.
    const Ref<Mortar> mortar = Spawn<Mortar>([&](Mortar& it) {
        // The length of this clip sets the time of the fall. At 2.05 s the shell is on its way
        // after the first second and has landed by 2.1 s.
        it.IncomingSounds = {LevelClip(0.5f, 2.05)};
        it.ExplosionTemplate = Template::Define("Blast", [&](SceneObject& object) { explosion = object; });
    });
    // Without a bullet template the mortar logs a warning and remains usable, so the second call
    // can fire it.
    mortar->Fire();
    EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid Mortar parameters"), 1);

    mortar->BulletTemplate = Template::Define("Shell", [&](SceneObject& object) { shell = object; });
    mortar->Fire();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(shell->GetTransform().Position(), {0, 0, 25}, 0.5f));
    RunSeconds(1.1);
    EXPECT_FALSE(shell || mortar);
    EXPECT_TRUE(explosion->IsActiveInHierarchy());
    EXPECT_TRUE(IsNear(explosion->GetTransform().Position(), {0, 0.1f, 0}));
}

TEST_F(WeaponTest, MuzzleEffectsAndTheLoopSoundFollowTheTrigger)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    Shot().Automatic = 0;
    // Longer than the whole test, so a single shot is fired while the trigger stays pulled.
    Shot().FireInterval = 5;
    SceneObject& gun = Gun->GetObject();
    const auto mount = [&](MuzzleEffect& effect) { effect.Weapon = Gun; };
    const SceneObject& flash = gun.AddChild("Flash").Add<MuzzleFlash>(mount).GetObject();
    const SceneObject& windUp = gun.AddChild("WindUp").Add<MuzzleStart>(mount).GetObject();
    const auto& speaker = gun.Add<AudioSource>();
    const auto loop = LevelClip(0.5f, 0.1);
    gun.Add<WeaponLoopSound>([&](WeaponLoopSound& sound) { sound.Sounds = {{{}, LevelClip(0.2f, 0.5), loop, {}}}; });
    EXPECT_EQ(Logs.Take(LogType::Warning, "Not enough sound"), 1);
    EXPECT_FALSE(flash.IsActive() || windUp.IsActive());

    FireAndWait(0.1);
    // The starting sound plays without being set as the speaker's clip. It lasts 0.5 s, after
    // which the loop takes over as the clip.
    EXPECT_TRUE(flash.IsActive() && windUp.IsActive() && speaker.IsPlaying() && !speaker.Clip);
    RunSeconds(0.7);
    // The flash belongs to the shot and has gone out, while the wind-up lasts as long as the
    // trigger is held.
    EXPECT_TRUE(!flash.IsActive() && windUp.IsActive() && speaker.IsPlaying() && speaker.Clip == loop);
    RunSeconds(0.3);
    Gun->StopFire();
    EXPECT_FALSE(windUp.IsActive() || speaker.IsPlaying());
}

TEST_F(WeaponTest, ALaserEndsInADotOnWhatItMeets)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    const auto& line = Gun->GetObject().Add<LineRenderer>();
    SceneObject& dot = Gun->GetObject().AddChild("Dot");
    auto& laser = Gun->GetObject().Add<WeaponLaser>();
    laser.LaserPoint = dot;
    laser.Layers = AllLayers;
    RunFrames(2);
    // With nothing in its way the beam ends at 100 m and shows no dot.
    EXPECT_TRUE(!dot.IsActive() && line.Positions[1].z == 100);

    // One metre deep, so the beam meets its near face at z = 50.
    MakeBox({0, 0, 50.5f});
    RunFrames(2);
    EXPECT_TRUE(dot.IsActive() && IsNear(line.Positions[1], {0, 0, 50}));
    EXPECT_NEAR(dot.GetTransform().LocalScale().x, 0.55f, 0.001f);
}

TEST_F(WeaponTest, AShockNearbySpoilsTheAimByItsDistance)
{
    MakeGun(ProjectileType::Raycast, Bare<RaycastBullet>);
    Gun->GetObject().Add<WeaponSpreadShake>();
    // The shock weakens evenly to nothing at its range of 10: at 5 m half of the intensity of 4 is
    // left, at 10 m none.
    for (const auto& [distance, expected] : {std::pair(5.0f, 2.0f), {10, 0}}) {
        MakeObjectAt({distance, 0, 0}).Add<WeaponShakeOnEnable>([](WeaponShakeOnEnable& shock) {
            shock.Shake = {.Intensity = {4, 0}, .Duration = 2, .Range = 10, .ByDistance = true};
        });
        float widest = 0;
        // The spread rises and falls during the shake, so the widest value is kept. At 60 frames a
        // second, 130 frames outlast its 2 s, and the next shock starts from a steady gun.
        for (int frame = 0; frame < 130; ++frame, RunFrames())
            widest = std::max(widest, Shot().Spread.x);
        EXPECT_NEAR(widest, expected, 0.1f);
    }
}

}  // namespace
}  // namespace Thalor::Framework::Weapons
