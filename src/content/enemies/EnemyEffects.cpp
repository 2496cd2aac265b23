/*
 * Defines the templates for what enemies shoot and for the effects of their wounds, crashes and
 * spells. A shot names the burst it leaves behind, so defining a fireball or a magic bolt also
 * defines its burst. The functions may be called once for each enemy type and rely on the name to
 * stand for one and the same template. Short effects are one-shots with a lifetime in seconds,
 * while shots and the magic charge carry a CacheBehavior for pooling.
 */
#include "content/enemies/EnemyEffects.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/effects/Effects.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Assets.h"
#include "engine/render/TrailRenderer.h"
#include "framework/audio/RandomSound.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/weapons/BulletDirection.h"
#include "framework/weapons/RaycastBullet.h"
#include "game/core/Layers.h"
#include "game/enemies/effects/Blood.h"

namespace Thalor::Content::Enemies {
namespace {

using namespace Effects;
using namespace Framework;

// Seconds after which an arrow or orb that hit nothing is gone. At 20 metres per second an orb
// gets 120 metres far.
constexpr float LongestFlight = 6;

void AddSound(SceneObject& effect, std::string_view name, float fullVolumeWithin)
{
    auto& source = effect.Add<AudioSource>();
    source.SpatialBlend = 1;
    source.MinDistance = fullVolumeWithin;
    source.Volume = Levels::Impact;
    effect.Add<Audio::RandomSound>().Sounds = Sounds(name);
}

void AddShotBody(SceneObject& shot, std::string_view model, Color trailTint, float trailWidth)
{
    // Set before the model and the trail are added, so that they take the layer too.
    shot.SetLayer(Game::Layers::Indices::EnemyBullet);
    shot.Add<Managers::CacheBehavior>();
    Assets::Load<Model>(fmt::format("models/props/{}.glb", model))->Instantiate(shot);

    auto& trail = shot.AddChild("Trail").Add<TrailRenderer>();
    trail.SetMaterial(MaterialOf(Look::Streak));
    // The trail is as long as the way flown in this time, so faster shots draw longer ones. It
    // narrows to nothing and fades out in its own colour, which avoids a dark end.
    trail.Duration = 0.3f;
    trail.StartWidth = trailWidth;
    trail.EndWidth = 0;
    trail.Colors = Gradient::Between(trailTint, trailTint.WithAlpha(0));
}

/// A glowing ball that flies straight.
void BuildOrb(SceneObject& orb, std::string_view model, Color tint, Template& burst)
{
    AddShotBody(orb, model, tint, 0.5f);
    Steady(AddGlow(orb, 1.4f, tint, 0.2f), 15);
    // Finds its hits by casting rays, so it needs no collider or rigid body, unlike the arrow.
    auto& bullet = orb.Add<Weapons::RaycastBullet>();
    bullet.LifeTime = LongestFlight;
    bullet.Explosions = {burst};
    bullet.ExplosionOffset = -1.2f;  // Short of the player's eyes, where it can be seen.
}

}  // namespace

Template& DryHit()
{
    return DefineOneShot("Effects/EnemyDryHit", 0.9f, [](SceneObject& hit) {
        AddFlash(hit, 0.7f, Tints::Gold);
        AddSparks(hit, 1.2f, 6);
        // The smoke is shortened to fit well within the 0.9 s of the whole effect.
        AddSmoke(hit, 0.5f, 2).StartLifetime = 0.5f;
        AddSound(hit, "impacts/Flesh", 25);
    });
}

Template& BloodyHit()
{
    return DefineOneShot("Effects/EnemyBloodyHit", 0.9f, [](SceneObject& hit) {
        AddBlood(hit, 0.7f, 9);
        AddSound(hit, "impacts/Flesh", 25);
    });
}

Template& BloodBurst()
{
    return DefineOneShot("Effects/EnemyBloodBurst", 1.2f, [](SceneObject& burst) {
        AddBlood(burst, 1.1f, 12);
        // Two sprays: the first goes where the hit points it, and the second, larger one goes up
        // whichever way that is.
        Upward(AddBlood(burst, 1.4f, 22));
        burst.Add<Game::ScreenBlood>().Distance = 5;
    });
}

Template& BloodPool()
{
    constexpr float Seconds = 18;
    return DefineOneShot("Effects/EnemyBloodPool", Seconds, [](SceneObject& pool) {
        ParticleSystem& stain = AddStain(pool, Look::Blood, 3.4f, Seconds);
        // The pool spreads from 0.3 of its size to the full size in the first 0.08 of its life,
        // which is 0.08 * 18 = 1.44 s, and then keeps it.
        stain.SizeOverLifetime = {{0, 0.3f, 0, 20}, {0.08f, 1}};
        // Takes back part of the offset that the spawner uses, so a change to GroundOffset moves
        // the stain as well.
        stain.GetTransform().SetLocalPosition(-0.45f * Game::GroundBloodSpawner::GroundOffset);
    });
}

Template& OrcCrash()
{
    return DefineOneShot("Effects/OrcCrash", ExplosionSeconds, [](SceneObject& crash) {
        AddExplosion(crash, 2.4f);
        Upward(AddBlood(crash, 1.6f, 24));
        AddSound(crash, "impacts/Explosion", 25);
    });
}

Template& Arrow()
{
    return Template::Define("Bullets/EnemyArrow", [](SceneObject& arrow) {
        AddShotBody(arrow, "EnemyArrow", Color::Hex(0xFF5A3C, 0.8f), 0.14f);
        // The arrow flies as a physical body on a curve, so it needs the collider and the
        // Rigidbody to hit anything.
        arrow.Add<SphereCollider>().SetRadius(0.08f);
        arrow.Add<Rigidbody>();
        auto& bullet = arrow.Add<Weapons::Bullet>();
        bullet.LifeTime = LongestFlight;
        auto& heading = arrow.Add<Weapons::BulletDirection>();
        heading.Bullet = bullet;
        // No pause between updates, so the arrow keeps turning along its curve and doesn't jerk
        // from one angle to the next.
        heading.UpdateInterval = 0;
    });
}

Template& Fireball()
{
    return Template::Define("Bullets/EnemyFireball", [](SceneObject& ball) {
        BuildOrb(ball, "EnemyFireball", Tints::Ember, FireballBurst());
        // Flames are left behind along the flight, and live only 0.3 s so that the tail stays
        // short.
        Trailing(AddFire(ball, 0.5f), 3).StartLifetime = 0.3f;
    });
}

Template& FireballBurst()
{
    return DefineOneShot("Effects/EnemyFireballBurst", 1, [](SceneObject& burst) {
        AddGlow(burst, 1.5f);
        AddSparks(burst, 1, 14).Shape.Type = EmitterShape::Kind::Sphere;
        AddSound(burst, "impacts/SmallExplosion", 4);
    });
}

Template& MagicBolt()
{
    return Template::Define("Bullets/EnemyMagic", [](SceneObject& bolt) {
        BuildOrb(bolt, "EnemyMagic", MagicTint, MagicFlash());
        // The count of 0 means no twinkles at the start: they come from the trailing alone.
        Trailing(AddTwinkles(bolt, 0.3f, 0, MagicTint), 2);
    });
}

Template& MagicCharge()
{
    // Not a one-shot, as the glow is steady and has no end of its own here. Whoever spawns it must
    // also put it away when the cast ends or is broken off.
    return Template::Define("Effects/EnemyMagicCharge", [](SceneObject& charge) {
        charge.Add<Managers::CacheBehavior>();
        // Each glow shrinks to a fifth of its size as it ages, which looks like light being drawn
        // together.
        Steady(AddGlow(charge, 1.8f, MagicTint, 0.4f), 12).SizeOverLifetime = {{0, 1}, {1, 0.2f}};
    });
}

Template& MagicFlash()
{
    return DefineOneShot("Effects/EnemyMagicFlash", 0.7f, [](SceneObject& flash) {
        AddGlow(flash, 2, MagicTint, 0.25f);
        AddTwinkles(flash, 0.35f, 10, MagicTint);
    });
}

}  // namespace Thalor::Content::Enemies
