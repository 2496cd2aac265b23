/*
 * Fires the mounted guns on a test range and checks hits, damage, sounds, heat, payment and moving
 * parts. EveryWeapon repeats its tests for each weapon id, while GunTest looks at what is special
 * to single weapons or helpers. A test mounts a gun, aims it, fires, and then runs game time until
 * the effect can be read from a dummy or from a named node. Gun is the main weapon with its silver
 * and golden shots, and Gunner->BigWP fires the big one. Several tests change the weapon's data
 * first, to get round numbers.
 */
#include "ShootingRange.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "framework/cameras/CameraShake.h"
#include "framework/modules/UVShift.h"
#include "framework/weapons/presentation/WeaponSounds.h"
#include "framework/weapons/presentation/WeaponSpreadShake.h"
#include "game/battle/weapons/Aiming.h"
#include "game/battle/weapons/FiringEffects.h"
#include "game/battle/weapons/Lines.h"
#include "game/battle/weapons/PlayerBullets.h"
#include "game/battle/weapons/WeaponDelay.h"
#include "game/battle/weapons/WeaponLineOfSight.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {
namespace {

using Framework::Health;
using Framework::HitType;

// The ids run on from 101 to 107 without gaps. Tests loop from Crossbow to RailGun and treat ids
// up to Catapult as lobbing, so the order matters.
enum WeaponId { Crossbow = 101, Catapult, Cannon, MachineGun, HeavyGun, MiniGun, RailGun };

class EveryWeapon : public ShootingRange, public testing::WithParamInterface<int> {
protected:
    EveryWeapon() { Mount(GetParam()); }

    /// The damage of the shot's direct hit, or 0.
    float Strike(Framework::Weapons::Weapon& weapon, const Health& dummy)
    {
        const float before = dummy.CurrentHealth();
        EXPECT_TRUE(FireOnce(weapon));
        // A miss is not reported here: the wait runs out after 4 seconds and the result is 0,
        // which the caller compares with the expected damage.
        RunUntil([&] { return dummy.CurrentHealth() < before; }, 4);
        // Lets the shake of a blast die away.
        RunSeconds(1.2);
        return before - dummy.CurrentHealth();
    }
};

// The end of Range is not included, hence the + 1 to take in the last gun.
INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::Range<int>(Crossbow, RailGun + 1));

TEST_P(EveryWeapon, ItsThreeShotsHitWhereTheSightPoints)
{
    const WeaponEntity& entity = *Gun->Entity();
    // Turns the spread angle into sideways drift per unit of distance.
    const float spread = std::tan(entity.SilverBullet().Spread.x * Math::DegToRad);
    for (const Vector3& place :
         {Vector3(1, 1.2f, 4), Vector3(-6, 1.5f, 12), Vector3(20, 1.5f, 45), Vector3(0, 16, 30)}) {
        SCOPED_TRACE(place.z);
        const bool lobs = GetParam() <= Catapult;
        // The dummy grows with the distance so that spread alone cannot cause a miss. For a spread
        // of 1 degree and the place at (20, 1.5, 45), about 49.3 away, the drift is 0.0175 a unit.
        // The radius is then 0.3 + 2.5 * 0.0175 * 49.3, or about 2.45. Lobbed shots get a larger
        // base of 0.7.
        const Health& dummy = MakeDummy(place, (lobs ? 0.7f : 0.3f) + 2.5f * spread * glm::length(place));
        AimAt(place);

        Gun->SetIsGoldenFireEnable(false);
        RunSeconds(0.1);
        // Exact equality also shows that one shot does its damage once.
        EXPECT_EQ(Strike(*Gun, dummy), entity.SilverBullet().Damage);
        Gun->SetIsGoldenFireEnable(true);
        RunSeconds(0.1);
        EXPECT_EQ(Strike(*Gun, dummy), entity.GoldenBullet().Damage);
        EXPECT_EQ(Strike(*Gunner->BigWP, dummy), entity.BigBullet().Damage);
        EXPECT_TRUE(dummy.LastHit().IsTypeOf(HitType::Bullet | HitType::Explosion));
        // Removed so that it does not stand in the way of shots at the next place.
        dummy.GetObject().Destroy();
    }
}

TEST_P(EveryWeapon, EachBigShotBurstsOnceAmongThoseNearIt)
{
    // Stands 2 units beside the aim, on the layer for explosions, so it is the burst that hurts
    // it. A shot that burst twice would take off double the damage.
    const Health& bystander = MakeDummy({2, 0.5f, 20}, 1, Layers::Indices::EnemyExplosionCollider);
    AimAt({0, 0, 20});
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_EQ(Strike(*Gunner->BigWP, bystander), Gun->Entity()->BigBullet().Damage);
        RunSeconds(7);
    }
}

using GunTest = ShootingRange;

TEST_F(GunTest, EachWeaponSoundsLikeItselfWithEveryShot)
{
    using Framework::Weapons::WeaponSound;
    // Emplace keeps the first owner of a clip name and returns it. A weapon may thus use a clip
    // for several shots, but a second weapon using it fails the comparison.
    std::map<std::string, int> owners;  // Clip names, by the weapon that plays them.
    for (int id = Crossbow; id <= RailGun; ++id) {
        SCOPED_TRACE(id);
        Mount(id);
        AimAt({0, 1.5f, 30});
        // The gun's report holds silver at index 0 and golden at 1. The big weapon has a report of
        // its own.
        const auto& silverAndGolden = Gun->GetObject().RequireDescendant("Report").Require<WeaponSound>();
        const auto& big = Gunner->BigWP->GetObject().RequireDescendant("Report").Require<WeaponSound>();
        const std::pair<Framework::Weapons::Weapon*, const WeaponSound::SoundData*> shots[] = {
            {Gun.Get(), &silverAndGolden.Sounds.at(0)},
            {Gun.Get(), &silverAndGolden.Sounds.at(1)},
            {Gunner->BigWP.Get(), &big.Sounds.at(0)}};
        for (const auto& [weapon, sounds] : shots) {
            ASSERT_FALSE(sounds->Fires.empty());
            for (const auto& clip : sounds->Fires) {
                ASSERT_TRUE(clip);
                EXPECT_EQ(owners.emplace(clip->Name(), id).first->second, id) << clip->Name();
            }
            // Golden fire is chosen by comparing addresses, so it is on just for the golden entry
            // of the list.
            Gun->SetIsGoldenFireEnable(sounds == &silverAndGolden.Sounds[1]);
            RunSeconds(0.2);
            const auto& report = (weapon == Gun.Get() ? silverAndGolden : big).GetObject().Require<AudioSource>();
            // Waits for silence first, or a sound left over from the shot before would pass for
            // this one.
            ASSERT_TRUE(RunUntil([&] { return !report.IsPlaying(); }, 5));
            EXPECT_TRUE(FireOnce(*weapon));
            EXPECT_TRUE(report.IsPlaying());
            RunSeconds(2);
        }
        // The old gunner goes, and a frame runs, before the next gun is mounted.
        Gunner->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(GunTest, ABarrelLiesWhereItWasAimedUntilAnEnemyComes)
{
    Mount(Crossbow);
    const Health& bystander = MakeDummy({2, 0.5f, 21}, 1, Layers::Indices::EnemyExplosionCollider);
    // Without its tag the bystander does not set the barrel off, though it can still be hurt by
    // the blast.
    bystander.GetObject().Tag.clear();
    AimAt({0, 0, 20});
    ASSERT_TRUE(FireOnce(*Gunner->Barrel));
    RunSeconds(8);
    EXPECT_EQ(bystander.LastHit().Damage, 0);

    Transform& walker = MakeDummy({0, 1, 40}, 1).GetTransform();
    RunUntil([&] {
        // The walker comes 0.05 closer on each poll, so it would need 400 of them from 40 to the
        // barrel at 20. The wait ends as soon as the bystander is hurt.
        walker.SetPosition(walker.Position() - Axis::Forward * 0.05f);
        return bystander.LastHit().Damage > 0;
    });
    EXPECT_TRUE(bystander.LastHit().IsTypeOf(HitType::Explosion));
    EXPECT_TRUE(IsNear(bystander.LastHit().Point, {0, 0.5f, 20}, 2.5f));
}

TEST_F(GunTest, AnOverheatedGunIsLockedUntilItIsColdOrFrozen)
{
    Mount(MachineGun);
    WeaponEntity& entity = *Gun->Entity();
    // Ten shots at 10 each make the gun fully hot. Cooling begins after 2 seconds and at 50 a
    // second takes 2 more, so the lock lasts 4 seconds.
    entity.HotPerShoot = 10;
    entity.CoolDelay = 2;
    entity.CoolSpeed = 50;
    const auto overheat = [&] {
        Gun->StartFire();
        ASSERT_TRUE(RunUntil([&] { return !Gun->IsFiring(); }));
    };

    overheat();
    EXPECT_EQ(Gun->SilverShootCount(), 10);
    EXPECT_EQ(entity.Shoots().Count(), 10);
    RunSeconds(1.9);
    // At 1.9 seconds cooling has not begun. At 3.9 the gun is not quite cold and still refuses to
    // fire, and the 0.2 after that sets it free.
    EXPECT_EQ(Gun->HotPercent(), 1);
    RunSeconds(2);
    Gun->StartFire();
    EXPECT_FALSE(Gun->IsFiring());
    RunSeconds(0.2);

    overheat();
    EXPECT_EQ(Gun->SilverShootCount(), 20);
    // Freezing lifts the lock at once. After 2.7 of its 3 seconds the gun has fired without
    // warming, and at 3.3 the frost is over and heat builds up again.
    Gun->ApplyCooler(3);
    RunSeconds(0.2);
    Gun->StartFire();
    RunSeconds(2.5);
    EXPECT_TRUE(Gun->IsFiring());
    EXPECT_EQ(Gun->HotPercent(), 0);
    RunSeconds(0.6);
    EXPECT_FALSE(Gun->IsFreezed());
    EXPECT_GT(Gun->HotPercent(), 0);
}

TEST_F(GunTest, GoldenFireIsPaidForAndEndsWithTheMoney)
{
    Mount(MachineGun);
    const auto& body = Node("Body").Require<MeshRenderer>();
    const auto plain = body.SharedMaterial();
    // A third of the money, rounded down, pays for exactly three shots. From 2000 coins, for
    // example, the price would be 666, and the 2 left over would not buy a fourth.
    Gun->Entity()->GoldenBullet().Price.Count = SaveGame::StartingCoins / 3;
    Gun->SetIsGoldenFireEnable(true);
    Gun->StartFire();
    RunFrames();
    EXPECT_NE(body.SharedMaterial(), plain);

    RunSeconds(2);
    EXPECT_EQ(Gun->GoldenShootCount(), 3);
    EXPECT_EQ(Coins(), SaveGame::StartingCoins % 3u);
    // When the money is gone the gun drops back to silver by itself, material included.
    EXPECT_FALSE(Gun->IsGoldenFireEnable());
    EXPECT_EQ(Gun->SelectedProjectileIndex(), GunnerWeapon::SilverProjectile);
    EXPECT_EQ(body.SharedMaterial(), plain);
}

TEST_F(GunTest, FlickingGoldenFireOnAndOffGivesNoFreeGoldenShot)
{
    Mount(MachineGun);
    const Health& dummy = MakeDummy({0, 2, 10}, 3);
    Gun->SetIsGoldenFireEnable(true);
    // Switched off before firing, golden fire must not leave a golden bullet ready in the gun.
    Gun->SetIsGoldenFireEnable(false);
    ASSERT_TRUE(FireOnce(*Gun));
    RunSeconds(1);
    EXPECT_EQ(dummy.LastHit().Damage, Gun->Entity()->SilverBullet().Damage);
}

TEST_F(GunTest, AimAssistBendsShotsToAnEnemyNearTheLineUnlessThePlayerAims)
{
    // A dummy is no actor by itself. This one says it is an enemy and offers itself as the point
    // to fire at.
    struct Enemy : Actor {
        ActorType GetActorType() const override { return ActorType::Enemy; }
    };
    Mount(Crossbow);
    GlobalSettings::MyInstance()->AimAssist() = true;
    Gun->GetObject().Require<WeaponAimAsist>().AlwaysAsist = true;
    Transform& enemy = MakeDummy({}, 0.3f).GetTransform();
    enemy.GetObject().Add<Enemy>().FireTarget = enemy;

    const auto isTaken = [&](float degreesOff, float distance) {
        const Transform& muzzle = Node("Muzzle").GetTransform();
        // Places the enemy at an angle to the muzzle's own direction, so the result does not
        // depend on how the gun stands.
        enemy.SetPosition(muzzle.Position() + Math::Euler(0, degreesOff, 0) * muzzle.Forward() * distance);
        RunFrames(3);
        return Gun->Target.has_value();
    };
    // At 10 units, 2.5 degrees is about 0.44 off the line and is taken. At 60 the same angle is
    // 2.6 off and is not, while 0.8 degrees there is 0.84 and passes. At 7 the enemy is refused
    // despite lying just 0.3 off, because it is too near.
    EXPECT_TRUE(isTaken(2.5f, 10));
    EXPECT_FALSE(isTaken(2.5f, 7));
    EXPECT_FALSE(isTaken(2.5f, 60));
    EXPECT_TRUE(isTaken(0.8f, 60));
    Gunner->SetIsAim(true);
    EXPECT_FALSE(isTaken(0.8f, 60));
}

TEST_F(GunTest, TheAimingLineEndsOnWhatItMeets)
{
    Mount(Crossbow);
    const auto& sight = *Node("Muzzle").GetInChildren<WeaponLineOfSight>();
    const auto& line = sight.GetObject().Require<LineRenderer>();
    Transform& mark = sight.End->GetTransform();
    const Quaternion turn = Math::Euler(0, 0, 45);
    // A turn given to the mark in advance must survive, as the sight may move the mark but not
    // rotate it.
    mark.SetLocalRotation(turn);
    AimAt({3, 0, 20});
    RunFrames(2);
    EXPECT_TRUE(sight.End->IsActive());
    EXPECT_TRUE(IsNear(mark.Position(), {3, 0, 20}, 0.1f));
    EXPECT_EQ(mark.LocalPosition(), line.Positions.at(1));
    EXPECT_EQ(mark.LocalRotation(), turn);
    AimAt({0, 9, 20});
    RunFrames(2);
    EXPECT_FALSE(sight.End->IsActive());
    // With nothing to meet, the line runs straight ahead for its full range and the mark is
    // hidden.
    EXPECT_EQ(line.Positions.at(1), Vector3(0, 0, sight.Range));
}

TEST_F(GunTest, AThrowIsHarderTheHigherItsPivotPoints)
{
    Mount(Catapult);
    Gun->GetObject().Add<WeaponAnglePower>().Pivot = Gunner->LookHandle;
    // The speed follows the upward part of the pivot's direction and stays between 5 and 30. A
    // rise of 0.25 gives 23.75, three quarters of the way up, while 0.8 and -0.8 land on the
    // limits.
    for (const auto& [rise, speed] : {std::pair(0.25f, 23.75f), {0.8f, 30.0f}, {-0.8f, 5.0f}}) {
        // A negative turn about x points upward, and asin gives the angle whose upward part is
        // rise.
        Gunner->LookHandle->SetLocalEulerAngles({-std::asin(rise) * Math::RadToDeg, 0, 0});
        RunFrames(2);
        EXPECT_NEAR(Gun->SelectedProjectile().InitialSpeed, speed, 0.01f);
    }
}

TEST_F(GunTest, AThrowFollowsTheSightBetweenFifteenAndFiftyDegrees)
{
    Mount(Catapult);
    // A pitch of 5 is raised to 15 degrees, 30 is used as it is, and 70 is cut to 50.
    for (const auto& [pitch, angle] : {std::pair(5.0f, 15.0f), {30, 30}, {70, 50}}) {
        Gunner->LookHandle->SetLocalEulerAngles({-pitch, 0, 0});
        RunFrames(2);
        Gun->StartFire();
        RunFrames(2);
        EXPECT_NEAR(Gun->SelectedProjectile().CurveParams.ThrowAngle, angle, 1) << "pitched " << pitch;
        Gun->StopFire();
        RunSeconds(1);
    }
}

TEST_F(GunTest, TheCrossbowDrawsAndLoadsAfterEachShot)
{
    Mount(Crossbow);
    const Vector3 drawn = Node("Seat").GetTransform().LocalPosition();
    ASSERT_TRUE(FireOnce(*Gun));
    // Right after the shot the seat has sprung forward to its start, and the arrow has left it.
    EXPECT_TRUE(IsNear(Node("Seat").GetTransform().Position(), Node("SeatStart").GetTransform().Position(), 0.05f));
    EXPECT_FALSE(Node("SilverArrow").IsActive());
    Gun->SetIsGoldenFireEnable(true);
    RunSeconds(0.7);
    EXPECT_TRUE(IsNear(Node("Seat").GetTransform().LocalPosition(), drawn));
    // The arrow laid in after drawing is of the kind chosen by then, not the kind just fired.
    EXPECT_TRUE(Node("GoldenArrow").IsActive());
    EXPECT_FALSE(Node("SilverArrow").IsActive());
}

TEST_F(GunTest, TheThrowingArmIsLoadedOnlyWhileThereAreBigBullets)
{
    Mount(Crossbow);
    const auto isLoaded = [&] { return Node("BigBall").IsActive(); };
    ASSERT_TRUE(RunUntil(isLoaded, 4));
    // The ball already on the arm can still be thrown with a count of 0. What must not happen is
    // that another one is loaded after it.
    Gun->Entity()->BigBullet().SetCount(0);
    ASSERT_TRUE(FireOnce(*Gunner->BigWP));
    EXPECT_FALSE(RunUntil(isLoaded, 6));
    Gun->Entity()->BigBullet().Add(1);
    EXPECT_TRUE(RunUntil(isLoaded, 4));
}

TEST_F(GunTest, TheMiniGunWindsUpAndItsJoltsLeaveItWhereItWas)
{
    Mount(MiniGun);
    const Vector3 rest = Node("Body").GetTransform().Position();
    Gun->StartFire();
    RunSeconds(0.5);
    // Half a second goes into winding up: the barrels turn, but no shot has left yet.
    EXPECT_EQ(Gun->SilverShootCount(), 0);
    EXPECT_GT(Math::Angle(Node("Barrels").GetTransform().LocalRotation(), {}), 0);

    // With no pause between shots the jolts pile up and push the body back. Once firing stops it
    // must return to its place without any drift left over.
    Gun->SelectedProjectile().FireInterval = 0;
    RunSeconds(1);
    EXPECT_LT(Node("Body").GetTransform().Position().z, rest.z);
    Gun->StopFire();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Node("Body").GetTransform().Position(), rest));
}

TEST_F(GunTest, TheCannonsFuseBurnsDownBeforeItsBigShot)
{
    Mount(Cannon);
    // A reference to the live points beside a copy of the full cord, so that the burning can be
    // measured against it.
    const std::vector<Vector3>& cord = Node("Fuse").Require<LineRenderer>().Positions;
    const std::vector<Vector3> whole = cord;
    Gunner->BigWP->StartFire();
    RunSeconds(dynamic_cast<WeaponDelay&>(*Gunner->BigWP).DelayDuration() * 0.7);
    EXPECT_TRUE(Gunner->BigWP->IsFiring());
    // The cord is used up from its back end, where the spark sits. At 70 percent of the delay at
    // least three points must be gone, and after the shot it is whole again.
    EXPECT_LT(cord.size(), whole.size() - 2);
    EXPECT_TRUE(IsNear(Node("Spark").GetTransform().LocalPosition(), cord.back()));

    RunSeconds(0.5);
    EXPECT_FALSE(Gunner->BigWP->IsFiring());
    EXPECT_TRUE(IsNear(cord.back(), whole.back()));
}

TEST_F(GunTest, TheCannonsWheelsRollOnlyAsFarAsItTurnsAcrossNorth)
{
    Mount(Cannon);
    Gunner->AroundHandle->SetLocalEulerAngles({0, 5, 0});
    RunFrames();
    const Quaternion before = Node("WheelLeft").GetTransform().LocalRotation();
    // From 5 to -5 is a turn of 10 degrees, though as plain angles it can read as 5 to 355. Taking
    // that for 350 would spin the wheels far beyond the expected 7.8.
    Gunner->AroundHandle->SetLocalEulerAngles({0, -5, 0});
    RunFrames();
    EXPECT_NEAR(Math::Angle(before, Node("WheelLeft").GetTransform().LocalRotation()), 7.8f, 0.2f);
}

TEST_F(GunTest, TheGunsFinishShowsTheFrostOverTheGoldAndOnlyTheGoldFlows)
{
    Mount(Crossbow);
    const auto& finish = Node("Body").Require<PowerMaterial>();
    const auto& flow = Node("Body").Require<Framework::Modules::UVShift>();
    const auto& body = Node("Body").Require<MeshRenderer>();
    struct Case {
        bool Golden, Frozen;
        const std::shared_ptr<Material>& Shown;
    };
    // The two frozen cases come last because the cooler is applied for 60 seconds and stays on
    // through the rest of the loop.
    for (const Case& state : {Case{false, false, finish.Mat}, Case{true, false, finish.PowerMat},
                              Case{true, true, finish.FreezeMat}, Case{false, true, finish.FreezeMat}}) {
        SCOPED_TRACE(testing::Message() << state.Golden << state.Frozen);
        Gun->SetIsGoldenFireEnable(state.Golden);
        if (state.Frozen)
            Gun->ApplyCooler(60);
        RunFrames(2);
        EXPECT_EQ(body.SharedMaterial(), state.Shown);
        // Frost hides the gold, so the flowing texture stops even with golden fire still on.
        EXPECT_EQ(flow.IsEnabled(), state.Golden && !state.Frozen);
    }
}

TEST_F(GunTest, AShakeOfTheViewSpoilsTheAimForItsSteadyPartAndAtLeastAFifthOfASecond)
{
    auto& spoiler = Spawn<PlayerWeaponShake>([](PlayerWeaponShake& shake) {
        shake.Weapon = {.Intensity = Vector2(0.3f), .FadeIn = 0.2f, .FadeOut = 0.2f, .SmoothFading = true};
    });
    std::vector<Framework::Weapons::WeaponSpreadShakeEventArgs> heard;
    Framework::Weapons::WeaponSpreadShake::ShakeAll.Add([&](Object* sender, const auto& args) {
        EXPECT_EQ(sender, &spoiler);
        heard.push_back(args);
    });
    for (const float length : {0.5f, 2.0f}) {
        // The settings for when and where come from the camera's shake and must be passed on.
        // Intensity and fading come from the spoiler's own Weapon values.
        auto shake = std::make_shared<Framework::CameraShakeParams>();
        shake->Duration = length;
        shake->Priority = 3;
        shake->Range = 12;
        shake->ByDistance = false;
        Framework::CameraShake::RaiseShakeAll(&spoiler, shake, {1, 2, 3});
    }
    ASSERT_EQ(heard.size(), 2u);
    // The 0.4 seconds of fading are taken off the length. From 2.0 that leaves 1.6, while 0.5
    // would leave 0.1 and is raised to the minimum of 0.2.
    EXPECT_FLOAT_EQ(heard[0].Shake.Duration, 0.2f);
    EXPECT_FLOAT_EQ(heard[1].Shake.Duration, 1.6f);
    for (const auto& [shake, source] : heard) {
        EXPECT_EQ(source, Vector3(1, 2, 3));
        EXPECT_EQ(std::tuple(shake.Priority, shake.Range, shake.ByDistance), std::tuple(3, 12.0f, false));
        EXPECT_EQ(std::tuple(shake.Intensity, shake.FadeIn, shake.FadeOut, shake.SmoothFading),
                  std::tuple(Vector2(0.3f), 0.2f, 0.2f, true));
    }
}

TEST_F(GunTest, ARevealedLineEndsWhereItsShareOfTheLengthRunsOut)
{
    const std::vector<Vector3> bend{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}};
    auto& line = Spawn<LineRenderer>([&](LineRenderer& renderer) { renderer.Positions = bend; });
    auto& wrapper = line.GetObject().Add<LineWrapper>();
    struct Case {
        float Value;
        size_t Points;
        Vector3 End;
    };
    // The line has two legs of length 1. A share of 0.75 is 1.5 along, so it ends halfway up the
    // second leg at (0, 0.5, 1). At 0.5 it ends on the corner and needs two points. A share of -1
    // counts as 0, with both points at the start.
    for (const Case& shown : {Case{1, 3, bend[2]}, Case{0.75f, 3, {0, 0.5f, 1}}, Case{0.5f, 2, bend[1]},
                              Case{0.25f, 2, {0, 0, 0.5f}}, Case{-1, 2, bend[0]}}) {
        SCOPED_TRACE(shown.Value);
        wrapper.SetValue(shown.Value);
        ASSERT_EQ(line.Positions.size(), shown.Points);
        EXPECT_TRUE(IsNear(wrapper.EndPosition, shown.End));
        EXPECT_TRUE(IsNear(line.Positions.back(), shown.End));
        EXPECT_TRUE(std::equal(line.Positions.begin(), line.Positions.end() - 1, bend.begin()));
    }

    const std::vector<Vector3> elsewhere{{5, 5, 5}, {6, 6, 6}};
    line.Positions = elsewhere;
    // The last case already counted as 0, so setting 0 changes nothing and the points given by
    // hand stay.
    wrapper.SetValue(0);
    EXPECT_EQ(line.Positions, elsewhere) << "the same share again";
}

TEST_F(GunTest, ARailShotThatMeetsNothingFliesOnAndBurstsNowhere)
{
    Mount(RailGun);
    AimAt({0, 60, 20});
    int flying = 0;
    int bursts = 0;
    const auto watch = [&] {
        flying = std::max(flying, int(Scenes::FindAll<RailGunBigBullet>().size()));
        bursts += int(Scenes::FindAll<BigBulletExplosion>().size());
        // Returning false keeps the wait going for the full 3 seconds, so a burst in any of the
        // polled frames is counted.
        return false;
    };
    ASSERT_TRUE(FireOnce(*Gunner->BigWP));
    RunUntil(watch, 3);
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(bursts, 0);
    EXPECT_TRUE(Scenes::FindAll<RailGunBigBullet>().empty());
}

TEST_F(GunTest, ARailShotWithABodyOfItsOwnStillBurstsWhereTheRayHit)
{
    Ref<SceneObject> burst;
    auto& shot = SceneObject::Create("RailShot", [](SceneObject& object) {
                     object.Add<SphereCollider>().SetRadius(0.1f);
                     object.Add<RailGunBigBullet>();
                 }).Require<RailGunBigBullet>();
    // The template stores the object it makes in burst, which shows both that a burst was made and
    // where.
    shot.Explosions = {Template::Define("RailBurst", [&](SceneObject& object) { burst = object; })};
    shot.RaycastDestination = Vector3(0, 1, 30);
    // No frames are run between this call and the check, so the burst must happen within the call,
    // at the ray's destination and not at the shot's own position.
    shot.StartJourney();
    ASSERT_TRUE(burst);
    EXPECT_TRUE(IsNear(burst->GetTransform().Position(), {0, 1, 30}));
}

}  // namespace
}  // namespace Thalor::Game
