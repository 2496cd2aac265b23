/*
 * Registers one template for each of the seven battle weapons, pairing a design (its id, shots,
 * kick and sounds) with a Fit function that dresses the model. The fit runs inside the template's
 * builder, on a WeaponRig made there, and not while the weapons are being defined. Through the rig
 * it reaches the ordinary gun, the big gun and the model's nodes by name, hangs effects and moving
 * pieces on them, and ties these to the gun that drives them. The node names and extras used here
 * must therefore match the models.
 */
#include "content/weapons/BattleWeapons.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/weapons/WeaponRig.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Assets.h"
#include "engine/render/LineRenderer.h"
#include "framework/weapons/presentation/MuzzleEffects.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/FiringEffects.h"
#include "game/battle/weapons/GunParts.h"
#include "game/battle/weapons/Lines.h"
#include "game/battle/weapons/Loaders.h"
#include "game/battle/weapons/WeaponDelay.h"

namespace Thalor::Content {
namespace {

using namespace Effects;
using namespace Framework::Weapons;
using Shots::Flight;
using Shots::Wake;

// Pieces that several weapons have

/// Plays the burst with each shot of the gun.
ParticleSystem& OnShot(Weapon& gun, ParticleSystem& burst)
{
    // The listener keeps a reference, so whatever a caller still changes on the returned burst
    // counts for the shots that follow.
    gun.Shoot.Add(&burst, [&burst] { burst.Play(); });
    return OnDemand(burst);
}

/// A child that is shown for so many seconds by each shot.
SceneObject& ShownByShot(Weapon& gun, SceneObject& parent, float seconds)
{
    auto& flash = parent.AddChild("Flash").Add<MuzzleFlash>();
    flash.Weapon = gun;
    flash.LifeTime = seconds;
    return flash.GetObject();
}

/// Shows the object while the big gun winds up.
SceneObject& ShownByWindUp(const WeaponRig& rig, SceneObject& object)
{
    auto& start = object.Add<MuzzleStart>();
    start.Weapon = rig.BigGun();
    // The object is shown for as long as the gun's start sound lasts, so a change of that sound
    // changes the timing too. The big gun must have its WeaponLoopSound before this runs.
    start.LifeTime = rig.BigGun().GetObject().Require<WeaponLoopSound>().StartLength();
    return object;
}

void AddPowderFlash(Weapon& gun, SceneObject& muzzle, float size, int puffs)
{
    // Size stretches time as well as space. At the cannon's 1.6 the flash lasts 0.04 + 0.032 =
    // 0.072 seconds, and the tongue below leaves at 3.2 to 14.4 and lives for 0.13 seconds.
    SceneObject& flash = ShownByShot(gun, muzzle, 0.04f + 0.02f * size);
    flash.GetTransform().SetLocalPosition(Axis::Forward * (size * 0.15f));
    AddFlash(flash, size);
    AddGlow(flash, size, Tints::Ember.WithAlpha(0.5f));

    ParticleSystem& tongue = OnShot(gun, AddFire(muzzle, size * 0.4f, 4));
    tongue.StartSpeed = {size * 2, size * 9};
    tongue.StartLifetime = 0.05f + 0.05f * size;
    // Two sparks go with each puff of smoke, so the cannon's 9 puffs come with 18 sparks.
    OnShot(gun, AddSparks(muzzle, size, puffs * 2)).Shape.Angle = 35;

    // It leaves sideways, so that the target stays in view.
    ParticleSystem& smoke = OnShot(gun, AddSmoke(muzzle, size * 0.4f, puffs, Tints::Steam));
    smoke.Shape = {.Type = EmitterShape::Kind::Ring, .Radius = size * 0.1f, .Angle = 40};
    smoke.StartSpeed = {size, size * 2};
    smoke.StartLifetime = {0.4f, 0.7f};
}

/// The flashes of both guns.
void AddPowderFlashes(const WeaponRig& rig, float size, int puffs)
{
    AddPowderFlash(rig.Gun(), rig.Node("Muzzle"), size, puffs);
    // The big gun's flash ignores both parameters: it has the same size and puffs on every weapon
    // that calls this.
    AddPowderFlash(rig.BigGun(), rig.Node("BigMuzzle"), 2.2f, 10);
}

void AddShells(const WeaponRig& rig)
{
    constexpr float Floor = 0.4f;
    const ModelNode& shell = Assets::Load<Model>("models/props/Shell.glb")->Node("Shell");
    // The turn goes on a child, so that the model's own ShellPort node keeps its rotation.
    SceneObject& port = rig.Node("ShellPort").AddChild("Shells");
    port.GetTransform().SetLocalEulerAngles({-45, 85, 0});
    port.Add<Game::WeaponPookehController>().Weapon = rig.Gun();

    // No Shoot listener is added for the shells, unlike the bursts of OnShot. Their one link to
    // the gun here is the controller on the same object.
    ParticleSystem& shells = OnDemand(port.Add<ParticleSystem>());
    shells.ParticleMesh = shell.SharedMesh;
    shells.SetMaterials(shell.Materials);
    shells.Shape.Angle = 12;
    shells.StartSpeed = {2.4f, 3.2f};
    shells.StartRotation = {0, 360};
    shells.AngularVelocity = {400, 900};
    shells.GravityScale = 1;
    shells.FloorHeight = Floor;
}

void SetAlight(SceneObject& ball, float size)
{
    ParticleSystem& flames = Steady(Upward(AddFire(ball, size)), 16);
    flames.StartLifetime = {0.25f, 0.4f};
    // In the ball's own space the flames swing along with it; in world space they would stay
    // behind as the arm moves.
    flames.WorldSpace = false;
}

/// The model's own start and end of a piece's swing.
std::pair<Vector3, Vector3> SwingOf(const WeaponRig& rig, std::string_view piece)
{
    // What the start means depends on the piece: the crossbow's limbs start loosed, but the
    // catapult's arm starts loaded. Check which one a caller expects before passing the pair on.
    const NodeExtras& extras = rig.GetModel().Node(piece).Extras;
    return {extras.Vector("startRotation"), extras.Vector("endRotation")};
}

Game::CorssBowSpawnPoint& AddSeat(const WeaponRig& rig, SceneObject& object, const std::string& load)
{
    auto& seat = object.Add<Game::CorssBowSpawnPoint>();
    seat.Weapon = rig.Gun();
    // With both pivots on the object itself the seat has no way to travel. A weapon whose load
    // slides must set them afterwards, as FitCrossbow does.
    seat.StartPivot = seat.EndPivot = object.GetTransform();
    // The load completes the node names: "Arrow" asks the model for SilverArrow and GoldenArrow.
    seat.SilverArrow = rig.Node("Silver" + load);
    seat.GoldenArrow = rig.Node("Golden" + load);
    return seat;
}

void SwingWith(Game::CorssBowSpawnPoint& seat, SceneObject& piece, Vector3 loosed, Vector3 drawn)
{
    auto& swing = piece.Add<Game::TLerpRotation>();
    // The seat is the source of the percent, so all pieces given the same seat move in step.
    swing.Percent = seat;
    swing.StartRotation = loosed;
    swing.EndRotation = drawn;
}

// The weapons

void FitCrossbow(const WeaponRig& rig)
{
    auto& seat = AddSeat(rig, rig.Node("Seat"), "Arrow");
    seat.StartPivot = rig.Node("SeatStart").GetTransform();
    seat.EndPivot = rig.Node("SeatEnd").GetTransform();
    // Limbs and strings share one seat but each has its own angles from the model, so the model
    // alone decides how far a piece bends.
    for (const char* piece : {"LimbLeft", "LimbRight", "StringLeft", "StringRight"}) {
        const auto [loosed, drawn] = SwingOf(rig, piece);
        SwingWith(seat, rig.Node(piece), loosed, drawn);
    }
    OnShot(rig.Gun(), AddDust(rig.Node("Muzzle"), 0.3f, 4)).StartLifetime = 0.3f;

    SceneObject& arm = rig.Node("Arm");
    arm.Add<AudioSource>().Volume = Levels::Weapon;
    // The big shot has an arm of its own. It follows the big gun, while the seat above follows the
    // ordinary one.
    auto& thrower = arm.Add<Game::CatapultHandle>();
    thrower.WeaponEntityId = rig.Design().EntityId;
    thrower.Weapon = rig.BigGun();
    thrower.Handle = arm.GetTransform();
    thrower.ShootDuration = 0.08f;
    // The pair is spread over the two fields in the model's order, start first.
    std::tie(thrower.StartRotation, thrower.EndRotation) = SwingOf(rig, "Arm");
    thrower.BulletPreview = rig.Node("BigBall");
    thrower.ReloadSound = Sound("weapons/CatapultReload");
    SetAlight(rig.Node("BigBall"), 0.16f);
}

/// Its arm is wound back like a crossbow's limbs, by a seat that stays where it is.
void FitCatapult(const WeaponRig& rig)
{
    auto& winch = AddSeat(rig, rig.Node("Recoil").AddChild("Winch"), "Ball");
    const auto [loaded, thrown] = SwingOf(rig, "Arm");
    // At the very top of its swing the cup would hide the target.
    constexpr float ShownSwing = 0.7f;
    // The order is the reverse of the model's, as SwingWith takes the loosed end first. That end
    // is cut to 70 percent of the way: an arm that runs from 0 to 100 degrees would stop at 70.
    SwingWith(winch, rig.Node("Arm"), Math::Lerp(loaded, thrown, ShownSwing), loaded);
    OnShot(rig.Gun(), AddChips(rig.Node("Muzzle"), 0.025f));

    SetAlight(ShownByWindUp(rig, rig.Node("BigBall")), 0.3f);
    // The winch belongs to the ordinary gun, so a big shot has to start the rewinding by itself.
    // The time comes from the ordinary gun's selected projectile, not from the big one.
    rig.BigGun().Shoot.Add(&winch, [&winch] { winch.Reload(winch.Weapon->SelectedProjectile().ReloadTime); });
}

void AddFuse(const WeaponRig& rig)
{
    // The line built below takes the place of the model's own cord.
    rig.Node("FuseCord").SetActive(false);
    SceneObject& fuse = rig.Node("Fuse");
    auto& cord = fuse.Add<LineRenderer>();
    cord.SetMaterial(Material::Lit(Color::Hex(0x8A3A24)));
    cord.SharedMaterial()->DoubleSided = true;
    cord.UseWorldSpace = false;
    cord.StartWidth = cord.EndWidth = 0.016f;
    // Drops whatever points the renderer starts with, so that the cord holds the model's points
    // and no others.
    cord.Positions.clear();
    const std::span<const float> points = rig.GetModel().Node("Fuse").Extras.Numbers("points");
    // Three numbers make a point, and one or two left over at the end are ignored: 7 numbers give
    // 2 points. Adding to the index, rather than subtracting from the unsigned size, keeps an
    // empty list from wrapping around.
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        cord.Positions.emplace_back(points[i], points[i + 1], points[i + 2]);

    SceneObject& spark = fuse.AddChild("Spark");
    Steady(Upward(AddSparks(spark, 0.3f)), 120);
    Steady(AddFlash(spark, 0.12f), 40);
    fuse.Add<Game::LineWrapper>();
    auto& burning = fuse.Add<Game::WeaponFuze>();
    burning.Weapon = rig.BigGun();
    burning.Particle = spark;
}

void FitCannon(const WeaponRig& rig)
{
    constexpr float WheelRadius = 0.72f;
    constexpr float HalfTrack = 0.56f;
    auto& wheels = rig.Node("Yaw").Add<Game::WeaponWheel>();
    wheels.Root = rig.Node("Yaw").GetTransform();
    // Turning on the spot moves a wheel along a circle of 0.56 while it rolls on a radius of 0.72,
    // so it turns 0.56 / 0.72 = 0.78 degrees for each degree of yaw.
    wheels.RotationSpeed = HalfTrack / WheelRadius;
    // Degrees of roll for each unit driven: 57.3 / 0.72 is about 79.6. Both speeds depend on
    // WheelRadius, which must match the model's wheels.
    wheels.MovementSpeed = Math::RadToDeg / WheelRadius;
    wheels.Wheels = {{rig.Node("WheelRight").GetTransform(), Axis::Right, 1},
                     {rig.Node("WheelLeft").GetTransform(), -Axis::Right, -1}};
    AddFuse(rig);
    AddPowderFlashes(rig, 1.6f, 9);
}

void FitMachineGun(const WeaponRig& rig)
{
    AddPowderFlashes(rig, 0.9f, 1);
    AddShells(rig);
}

void FitHeavyGun(const WeaponRig& rig)
{
    AddPowderFlashes(rig, 1.1f, 1);
    AddShells(rig);

    ParticleSystem& flame = Steady(AddFire(rig.Node("Muzzle"), 0.42f), 70);
    // Speed times lifetime sets the reach: from 7 * 0.15 = 1.05 to 11 * 0.25 = 2.75 units, if
    // nothing slows the fire. Change the two together.
    flame.StartSpeed = {7, 11};
    flame.StartLifetime = {0.15f, 0.25f};
    flame.Shape.Angle = 6;
    SceneObject& jaws = flame.GetObject();
    // This sits on the flame's own object and not on a child as in ShownByShot, and it is set to
    // continue instead of being given a lifetime.
    auto& breath = jaws.Add<MuzzleFlash>();
    breath.Weapon = rig.Gun();
    breath.Continues = true;
    auto& narrowing = jaws.Add<Game::FlameAimSize>();
    narrowing.Player = rig.GetPlayer();
    narrowing.AimPercent = 0.35f;

    WeaponLoopSound::SoundData roar;
    roar.Loop = Sound("weapons/FlameLoop");
    rig.Gun().GetObject().Add<AudioSource>();
    // Both entries get the same roar, with only its loop set.
    rig.Gun().GetObject().Add<WeaponLoopSound>().Sounds = {roar, roar};
}

void FitMiniGun(const WeaponRig& rig)
{
    AddPowderFlashes(rig, 1, 1);
    AddShells(rig);
    // The entries are changed in place, so a start sound they already hold is kept. The component
    // must exist by now, whereas FitHeavyGun adds its own.
    for (WeaponLoopSound::SoundData& motor : rig.Gun().GetObject().Require<WeaponLoopSound>().Sounds) {
        motor.Loop = Sound("weapons/MiniGunLoop");
        motor.Stop = Sound("weapons/MiniGunStop");
    }

    auto& barrels = rig.Node("Barrels").Add<Game::MiniGunTurretRotator>();
    barrels.Weapon = rig.Gun();
    barrels.Speed = 1000;
    auto& crank = rig.Node("Crank").Add<Game::WPHandleHand>();
    // The crank takes its turning from the barrels' rotator, so the two cannot drift apart.
    crank.Rotator = barrels;
    crank.Axis = -Axis::Right;
    crank.HandPos = rig.Node("CrankHand").GetTransform();
    // This changes the player and not the weapon. No other fit function here sets or clears the
    // flag.
    rig.GetPlayer().WithHandle = true;
}

void AddDischarge(Weapon& gun, SceneObject& muzzle, float size)
{
    AddGlow(ShownByShot(gun, muzzle, 0.12f), size, Tints::Plasma.WithAlpha(0.4f));
    OnShot(gun, AddSparks(muzzle, size, 14, Tints::Plasma));
    ParticleSystem& ring = OnShot(gun, AddShockRing(muzzle, size * 0.6f, Tints::Plasma.WithAlpha(0.4f)));
    // The ring is turned with the muzzle and not towards the camera, so it stands around the line
    // of fire.
    ring.Facing = ParticleFacing::Emitter;
    ring.StartLifetime = 0.25f;
}

void FitRailGun(const WeaponRig& rig)
{
    SceneObject& bigMuzzle = rig.Node("BigMuzzle");
    AddDischarge(rig.Gun(), rig.Node("Muzzle"), 1);
    AddDischarge(rig.BigGun(), bigMuzzle, 2.2f);

    SceneObject& charge = ShownByWindUp(rig, bigMuzzle.AddChild("Charge"));
    ParticleSystem& inflow = Steady(AddSparks(charge, 0.7f, 0, Tints::Plasma), 150);
    inflow.Shape = {.Type = EmitterShape::Kind::Ring, .Radius = 0.7f, .Angle = 0};
    // A negative speed draws the sparks inwards from the ring. In 0.22 seconds they cover 0.77
    // units, just enough to cross the radius of 0.7 and die at the centre. Change radius, speed
    // and lifetime together.
    inflow.StartSpeed = -3.5f;
    inflow.StartLifetime = 0.22f;
    inflow.WorldSpace = false;
    Steady(AddGlow(charge, 1, Tints::Plasma), 25);

    // The big bullet is gone as soon as it is fired, so its beam belongs to the gun.
    LineRenderer& beam = Shots::AddBeamLine(ShownByShot(rig.BigGun(), bigMuzzle, 0.3f), rig.Design().Big);
    // Points in the muzzle's own space keep the beam on the barrel if it turns during the 0.3
    // seconds. Only the last point is moved, 100 units ahead, so AddBeamLine must have left at
    // least one.
    beam.UseWorldSpace = false;
    beam.Positions.back() = Axis::Forward * 100.0f;
}

constexpr Shots::Style Tracer{Flight::Straight, 220, Wake::Tracer, Tints::Ember, 0.16f};
constexpr Shots::Style GoldenTracer{Flight::Straight, 220, Wake::Tracer, Tints::Gold, 0.24f};

// Only the blast differs between the guns that fire this: 6.5, 7 and 7.5.
constexpr Shots::Style Rocket(float blastRadius)
{
    return {Flight::Straight, 55, Wake::Fire, Tints::Ember, 0.3f, blastRadius};
}

constexpr Shots::Style Fireball(float width, float blastRadius)
{
    return {Flight::Thrown, 110, Wake::Fire, Tints::Ember, width, blastRadius};
}

void Define(const WeaponDesign& design, void (*fit)(const WeaponRig&))
{
    constexpr int IdBeforeFirst = 100;
    // The ids start at 101, so 101 becomes "Weapons/GameWeapon1" and 107 "Weapons/GameWeapon7".
    // The lambda has to copy the design: the argument is a temporary that is gone once the call
    // that defines the weapon ends, and a reference to it would dangle.
    Template::Define(fmt::format("Weapons/GameWeapon{}", design.EntityId - IdBeforeFirst),
                     [=](SceneObject& weapon) { fit(WeaponRig(weapon, design)); });
}

}  // namespace

void DefineBattleWeapons()
{
    Shots::DefineBarrels();
    Define({.EntityId = 101,
            .Name = "Crossbow",
            .Silver = {Flight::Straight, 95, Wake::Streak, Color::White, 0.16f},
            .Golden = {Flight::Straight, 110, Wake::Streak, Tints::Gold, 0.2f},
            .Big = Fireball(0.35f, 5),
            .Kick = 0.06f},
           FitCrossbow);
    // FitCatapult shows the burning ball for the length of the big gun's start sound, so look
    // there before changing BigWindUp. FitRailGun times its charge in the same way.
    Define({.EntityId = 102,
            .Name = "Catapult",
            .Silver = {Flight::Thrown, 110, Wake::Streak, Tints::Steam, 0.2f, 2},
            .Golden = {Flight::Thrown, 110, Wake::Streak, Tints::Gold, 0.26f, 2.3f},
            .Big = Fireball(0.5f, 6),
            .Kick = 0.08f,
            .BigWindUp = "Fuse"},
           FitCatapult);
    Define({.EntityId = 103,
            .Name = "Cannon",
            .Silver = {Flight::Straight, 100, Wake::Smoke, Tints::Ember, 0.25f, 2.4f},
            .Golden = {Flight::Straight, 110, Wake::Smoke, Tints::Gold, 0.3f, 2.8f},
            .Big = {Flight::Straight, 70, Wake::Fire, Tints::Ember, 0.5f, 6.5f},
            .Kick = 0.2f,
            .BigWindUp = "Fuse"},
           FitCannon);
    Define({.EntityId = 104,
            .Name = "MachineGun",
            .Silver = Tracer,
            .Golden = GoldenTracer,
            .Big = Rocket(6.5f),
            .Kick = 0.035f,
            .IsAutomatic = true},
           FitMachineGun);
    Define({.EntityId = 105,
            .Name = "HeavyGun",
            .Silver = Tracer,
            .Golden = GoldenTracer,
            .Big = Rocket(7),
            .Kick = 0.05f,
            .IsAutomatic = true},
           FitHeavyGun);
    // WindUp concerns the ordinary gun, whose loop sound FitMiniGun requires and completes.
    // Leaving it out here means changing that function too.
    Define({.EntityId = 106,
            .Name = "MiniGun",
            .Silver = Tracer,
            .Golden = GoldenTracer,
            .Big = Rocket(7.5f),
            .Kick = 0.022f,
            .IsAutomatic = true,
            .WindUp = "MiniGunStart"},
           FitMiniGun);
    // Naming the fields lets the beams skip speed and wake, which keep their defaults. Only the
    // big shot is given a blast.
    Define({.EntityId = 107,
            .Name = "RailGun",
            .Silver = {.Flight = Flight::Beam, .Tint = Tints::Plasma, .Width = 0.12f},
            .Golden = {.Flight = Flight::Beam, .Tint = Tints::Gold, .Width = 0.16f},
            .Big = {.Flight = Flight::Beam, .Tint = Tints::Plasma, .Width = 0.4f, .BlastRadius = 8},
            .Kick = 0.12f,
            .BigWindUp = "RailGunCharge"},
           FitRailGun);
}

}  // namespace Thalor::Content
