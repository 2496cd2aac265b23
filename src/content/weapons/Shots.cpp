/*
 * Builds the templates for what the player's weapons send out, from the missile or beam through
 * its wake to the landing. Define and DefineBig read the style: a beam gets a bullet with no wake,
 * while any other shot has its landing defined first and then handed to DefineMissile, which adds
 * the wake. A bullet's prototype carries its landing in Explosions and its wake in Trail, and that
 * is where the weapon rig finds them when it sets up its pools. The builders run after the
 * defining call has returned, so they capture styles, names and template references by value.
 */
#include "content/weapons/Shots.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Tuning.h"
#include "engine/animation/Model.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/audio/RandomSound.h"
#include "framework/audio/SoundVolume.h"
#include "framework/core/EventManager.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/modules/ShakeSource.h"
#include "game/battle/weapons/Lines.h"
#include "game/battle/weapons/PlayerBullets.h"
#include "game/core/Layers.h"
#include "game/switches/Conditions.h"

namespace Thalor::Content::Shots {
namespace {

using namespace Effects;
using namespace Framework;
using Dynamics::Explosion;
using Game::Layers;
using Weapons::Bullet;

// The default that AddBullet gives; beams, barrels and the big beam shot overwrite it with 0.24,
// 60 and 1.
constexpr float LongestFlight = 8;
// Also the length of the whole blast landing, so that the stain is not cut short by the object
// that holds it.
constexpr float ScorchSeconds = 6;
/// From this radius on a blast is a fireball; a smaller one only throws up earth.
constexpr float FieryRadius = 2.4f;

// Where shots land

/// Its pool wakes each copy once, so whatever sounds or hurts when it is enabled is built switched off.
Template& DefineLanding(const std::string& name, float seconds, const char* sounds, ObjectBuilder build)
{
    // Only the pointer in `sounds` is captured, not the text, so it must stay valid as long as the
    // template. The callers pass string literals.
    return DefineOneShot("Impacts/" + name, seconds, [=](SceneObject& landing) {
        landing.SetActive(false);
        auto& audio = landing.Add<AudioSource>();
        audio.SpatialBlend = 0.8f;
        audio.MinDistance = 18;
        landing.Add<Audio::SoundVolume>().VolumeFactor = Levels::Impact;
        landing.Add<Audio::RandomSound>().Sounds = Sounds(sounds);
        // Runs last, while the landing is still switched off, so an Explosion added here does
        // nothing before the pool wakes it.
        build(landing);
    });
}

void AddImpact(SceneObject& parent, float size, Color tint)
{
    AddGlow(parent, size * 1.6f, tint, 0.1f);
    Upward(AddSparks(parent, size * 1.6f, 7, tint));
    Upward(AddChips(parent, size * 0.14f, 5));

    // Dust has the colour of the ground; it takes a shaded puff to show against it.
    ParticleSystem& puff = Upward(AddSmoke(parent, size * 0.9f, 4, Color::Hex(0xFFF0D8)));
    // The fast start is checked by the strong drag: at size 0.9 a puff leaves at 0.9 to 5.4 and
    // soon hangs in the air.
    puff.StartSpeed = {size, size * 6};
    puff.StartLifetime = {0.35f, 0.6f};
    puff.Drag = 5;
}

Template& DefineImpact(const std::string& name, Color tint)
{
    return DefineLanding(name, 1, "impacts/Ground", [tint](SceneObject& impact) { AddImpact(impact, 0.9f, tint); });
}

void AddScorch(SceneObject& blast, float size)
{
    SceneObject& scorch = blast.AddChild("Scorch");
    scorch.Add<Game::DisableIfInAir>();
    AddStain(scorch, Look::Scorch, size, ScorchSeconds);
    // The blast is used again and again, so what happened to its scorch in one use must not carry
    // over. When Cached fires, the scorch goes back to the blast's centre and is switched on for
    // the next use. The captured reference holds because the scorch is a child of the object that
    // has the event.
    blast.Add<EventManager>().Cached.Add(&scorch, [&scorch] {
        scorch.GetTransform().SetLocalPosition({});
        scorch.SetActive(true);
    });
}

void AddEarthBurst(SceneObject& blast, float radius, Color tint)
{
    AddImpact(blast, radius, tint);
    AddShockRing(blast, radius * 1.2f, tint * 0.7f);
    Upward(AddDust(blast, radius * 0.8f, 10)).Shape.Angle = 85;
    Upward(AddChips(blast, radius * 0.12f, 10));
}

void AddTremor(SceneObject& blast, float radius)
{
    // Everything but the priority grows with the radius: a blast of radius 5 shakes for 0.5
    // seconds within a range of 70, one of radius 6 for 0.6 within 84.
    CameraShakeParams& shake = *blast.Add<Modules::ShakeOnEnable>().Shake;
    shake.Priority = 1;
    shake.Duration = 0.1f * radius;
    shake.Range = 14 * radius;
    shake.Roll = 0.2f * radius;
    shake.Directions = {Vector3(0.004f, 0.008f, 0) * radius, Vector3(-0.006f, 0.005f, 0) * radius};
}

// The type parameter lets DefineBig put in an explosion that finds its own damage. The radius
// picks the kind of blast: 2 throws up earth with a stone sound, 3 is a fireball with the small
// explosion sound, and 5 is a fireball with the big sound and a tremor.
template <class ExplosionType = Explosion>
Template& DefineBlast(const std::string& name, float radius, Color tint, float damage)
{
    constexpr float BigRadius = 5;
    const char* sounds = radius >= BigRadius     ? "impacts/BigExplosion"
                         : radius >= FieryRadius ? "impacts/SmallExplosion"
                                                 : "impacts/Stone";
    return DefineLanding(name, ScorchSeconds, sounds, [=](SceneObject& blast) {
        blast.Tag = Game::Tags::Player;
        auto& explosion = blast.Add<ExplosionType>();
        explosion.Source = HitSource::Player;
        explosion.Damage = damage;
        // The two damage radii lie on either side of the nominal one: a blast of 5 has 3 and 6.5.
        explosion.Radius = radius * 0.6f;
        explosion.FalloffRadius = radius * 1.3f;
        explosion.AffectedLayer = Layers::EnemyExplosionCollider;

        AddScorch(blast, radius * 1.2f);
        if (radius < FieryRadius)
            return AddEarthBurst(blast, radius, tint);
        AddExplosion(blast, radius * 0.85f, tint);
        if (radius >= BigRadius)
            AddTremor(blast, radius);
    });
}

// In flight

void AddRibbon(SceneObject& wake, Look look, Color tint, float width, float seconds)
{
    auto& ribbon = wake.AddChild("Ribbon").Add<TrailRenderer>();
    ribbon.SetMaterial(MaterialOf(look));
    ribbon.Duration = seconds;
    ribbon.StartWidth = width;
    ribbon.EndWidth = width * 0.4f;
    ribbon.Colors = {{0, tint}, {0.5f, tint}, {1, tint.WithAlpha(0)}};
}

ParticleSystem& LeftBehind(ParticleSystem& particles, float perMetre)
{
    // Hardly any speed of their own, so the particles stay about where the shot dropped them.
    particles.StartSpeed = {0, 0.4f};
    return Trailing(particles, perMetre);
}

void BuildWake(SceneObject& wake, const Style& style)
{
    switch (style.Wake) {
    case Wake::Streak: AddRibbon(wake, Look::Streak, style.Tint, style.Width, 0.22f); break;
    case Wake::Tracer:
        // Two ribbons, one over the other: a thin white core that lasts half as long as the
        // coloured one around it.
        AddRibbon(wake, Look::Streak, style.Tint, style.Width, 0.1f);
        AddRibbon(wake, Look::Trace, Color::White, style.Width * 0.6f, 0.05f);
        break;
    case Wake::Smoke:
        AddRibbon(wake, Look::Streak, style.Tint, style.Width, 0.12f);
        LeftBehind(AddSmoke(wake, style.Width * 1.8f, 0, Tints::Steam.WithAlpha(0.3f)), 1).StartLifetime = 0.6f;
        break;
    case Wake::Fire:
        AddRibbon(wake, Look::Trace, style.Tint, style.Width * 1.5f, 0.25f);
        LeftBehind(AddFire(wake, style.Width * 1.5f), 3).StartLifetime = {0.15f, 0.3f};
        LeftBehind(AddSmoke(wake, style.Width * 2, 0, Tints::Soot.WithAlpha(0.35f)), 1);
        break;
    }
    // The tint is compared exactly, so another shade of gold gets no twinkles.
    if (style.Tint == Tints::Gold && style.Wake != Wake::Tracer)
        LeftBehind(AddTwinkles(wake, 0.3f), 1);
}

Template& DefineWake(const std::string& name, const Style& style)
{
    // Must outlast the ribbons: the tracer's longest takes 0.1 seconds and fits in 0.12, while the
    // others have ribbons of up to 0.25 and smoke that hangs for 0.6.
    const float seconds = style.Wake == Wake::Tracer ? 0.12f : 1.5f;
    return DefineOneShot("Wakes/" + name, seconds, [style](SceneObject& wake) { BuildWake(wake, style); });
}

template <class BulletType>
BulletType& AddBullet(SceneObject& shot, Ref<Template> landing)
{
    shot.SetActive(false);
    shot.Tag = Game::Tags::Player;
    shot.SetLayer(Layers::Indices::PlayerBullet);
    shot.Add<Managers::CacheBehavior>();
    auto& bullet = shot.Add<BulletType>();
    bullet.LifeTime = LongestFlight;
    // Without a landing, Explosions stays empty and no pool is made for one.
    if (landing)
        bullet.Explosions = {landing};
    return bullet;
}

Bullet& AddThrownBall(SceneObject& shot, Ref<Template> landing)
{
    constexpr float BallRadius = 0.2f;
    // The ball flies as a rigid body, so unlike the raycast bullets it needs a collider of its
    // own.
    shot.Add<SphereCollider>().SetRadius(BallRadius);
    shot.Add<Rigidbody>();
    auto& ball = AddBullet<Bullet>(shot, landing);
    ball.IgnoreTriggers = false;
    return ball;
}

Template& DefineMissile(const std::string& name, const Style& style, Ref<Template> landing)
{
    // Defined here and not in the builder, so that it happens once and not for each copy of the
    // shot.
    const Ref<Template> wake = DefineWake(name, style);
    return Template::Define("Projectiles/" + name, [=](SceneObject& shot) {
        // Thrown is tested first, so a thrown style that keeps the default Streak wake is still a
        // ball. Among the other shots, Streak means an arrow and the remaining wakes a raycast
        // bullet.
        Bullet& bullet = style.Flight == Flight::Thrown ? AddThrownBall(shot, landing)
                         : style.Wake == Wake::Streak   ? AddBullet<Game::ArrowBullet>(shot, landing)
                                                        : AddBullet<Weapons::RaycastBullet>(shot, landing);
        bullet.Trail = wake;
        bullet.TrailPosition = shot.GetTransform();
        Assets::Load<Model>("models/weapons/" + name + ".glb")->Instantiate(shot);
    });
}

/// The bullet stays at the muzzle for as long as its line is seen.
Template& DefineBeam(const std::string& name, const Style& style)
{
    return Template::Define("Projectiles/" + name, [style](SceneObject& shot) {
        auto& beam = AddBullet<Game::LineBullet>(shot, nullptr);
        // The glow, twinkles and sparks at the far end take their lifetime from here, so they go
        // out together with the line.
        beam.LifeTime = 0.24f;
        AddBeamLine(shot, style);

        SceneObject& end = shot.AddChild("End");
        beam.EndMark = end.GetTransform();
        AddGlow(end, 2.4f, style.Tint, beam.LifeTime);
        AddTwinkles(end, 1.6f, 3, style.Tint).StartLifetime = beam.LifeTime;
        ParticleSystem& sparks = AddSparks(end, 3, 18, style.Tint);
        sparks.Shape.Type = EmitterShape::Kind::Sphere;
        sparks.StartLifetime = beam.LifeTime;
    });
}

// Barrels

void BuildBarrel(SceneObject& barrel, int level, Ref<Template> blast)
{
    constexpr int ModelCount = 4;
    AddBullet<Game::Barrel>(barrel, blast).LifeTime = 60;
    // Levels count from 0 and models from 1, and levels past the last model share it: level 0
    // loads Barrel1, level 3 Barrel4, and level 6 Barrel4 too.
    Assets::Load<Model>(fmt::format("models/props/Barrel{}.glb", std::min(level + 1, ModelCount)))->Instantiate(barrel);

    // A box stays near where it lands, where a round shape would roll away.
    barrel.Add<BoxCollider>().SetSize({0.6f, 0.8f, 0.6f});
    auto& body = barrel.Add<Rigidbody>();
    body.AngularDrag = 6;
    body.Friction = 4;

    // Separate from the solid box: a trigger notices what comes within 1.6 without pushing it
    // away.
    auto& reach = barrel.AddChild("Reach").Add<SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(1.6f);

    SceneObject& wick = barrel.AddChild("Wick");
    wick.GetTransform().SetLocalPosition({0, 0.45f, 0});
    Steady(Upward(AddSparks(wick, 0.9f)), 30);
}

}  // namespace

LineRenderer& AddBeamLine(SceneObject& object, const Style& style)
{
    auto& line = object.Add<LineRenderer>();
    line.SetMaterial(MaterialOf(Look::Streak));
    line.StartWidth = style.Width;
    // The line flares towards its far end: a style of width 0.05 ends at 0.2.
    line.EndWidth = style.Width * 4;
    line.Colors = style.Tint;
    object.Add<Game::LineWidthAnim>().Duration = 0.05f;
    return line;
}

Template& Define(const std::string& name, const Style& style, float blastDamage)
{
    // BlastRadius and `blastDamage` have no effect on a beam, which has no landing.
    if (style.Flight == Flight::Beam)
        return DefineBeam(name, style);
    // Landings come in two colours only: a shot of any tint but gold lands in ember.
    const Color tint = style.Tint == Tints::Gold ? Tints::Gold : Tints::Ember;
    return DefineMissile(name, style,
                         style.BlastRadius > 0 ? DefineBlast(name, style.BlastRadius, tint, blastDamage)
                                               : DefineImpact(name, tint));
}

Template& DefineBig(const std::string& name, const Style& style)
{
    // The damage passed is 0 because this type of explosion takes its figure from the selected
    // weapon. The blast keeps the style's own tint.
    const Ref<Template> blast = DefineBlast<Game::BigBulletExplosion>(name, style.BlastRadius, style.Tint, 0);
    if (style.Flight != Flight::Beam)
        return DefineMissile(name, style, blast);
    return Template::Define("Projectiles/" + name, [blast](SceneObject& shot) {
        AddBullet<Game::RailGunBigBullet>(shot, blast).LifeTime = 1;
    });
}

void DefineBarrels()
{
    constexpr float FirstRadius = 5;
    constexpr float RadiusPerLevel = 0.6f;
    // At level 0 the radius is 5 and at level 3 it is 6.8, so every level counts as a big blast,
    // with fireball and tremor. Blast names count from 1, while BarrelPath and BuildBarrel take
    // the level from 0.
    for (int level = 0; const DataNode& entry : Tuning::Load("equipment")["Barrel"]["levels"].Items()) {
        const Ref<Template> blast =
            DefineBlast(fmt::format("Barrel{}", level + 1), FirstRadius + RadiusPerLevel * float(level), Tints::Ember,
                        Tuning::Positive(entry["damage"]));
        // Captures the level by value, so the increment below does not reach barrels that are
        // already defined.
        Template::Define(BarrelPath(level), [=](SceneObject& barrel) { BuildBarrel(barrel, level, blast); });
        ++level;
    }
}

}  // namespace Thalor::Content::Shots
