/*
 * Builds particle effects out of one plain burst: AddBurst makes a child with the material of its
 * look, other Add functions set its size, speed and curves, and AddExplosion layers several of
 * them. Modifiers such as Upward and Steady change a finished system and return it, so calls can
 * be nested and later settings replace earlier ones. Materials are made on first use and shared by
 * a look's particles. Recipes, the Look enum and the material slots use the same index, so they
 * have to change together.
 */
#include "content/effects/Effects.h"

#include "engine/platform/Assets.h"
#include "engine/render/Texture.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheLifeTime.h"

namespace Thalor::Content::Effects {
namespace {

struct Recipe {
    // The file's name under textures/effects without its ending. AddBurst also names the child
    // after it.
    const char* Texture;
    BlendMode Blend;
    // Becomes the material's _Lighting value, 1 or 0.
    bool DimsAtNight;
};

/// By Look, which is also the order of drawing: fire shows through its own smoke.
constexpr std::array Recipes{
    Recipe{"scorch", BlendMode::Alpha, true},      Recipe{"blood", BlendMode::Alpha, true},
    Recipe{"dust", BlendMode::Alpha, true},        Recipe{"chip", BlendMode::Alpha, true},
    Recipe{"smoke", BlendMode::Alpha, true},       Recipe{"fire", BlendMode::Alpha, false},
    Recipe{"trace", BlendMode::Alpha, false},      Recipe{"glow", BlendMode::Additive, false},
    Recipe{"flash", BlendMode::Additive, false},   Recipe{"spark", BlendMode::Additive, false},
    Recipe{"twinkle", BlendMode::Additive, false}, Recipe{"ring", BlendMode::Additive, false},
    Recipe{"trace", BlendMode::Additive, false},
};
// Catches a look without a recipe as long as Trace stays the last look. It compares counts only,
// so two rows in the wrong order would still pass.
static_assert(Recipes.size() == size_t(Look::Trace) + 1);

constexpr RandomRange AnyAngle{0, 360};
// Keeps flat sprites out of the ground's own plane, where the two would flicker.
constexpr float AboveGround = 0.06f;

// Indexed by Look. An empty slot means that MaterialOf has not made that material yet.
RunWide<std::array<std::shared_ptr<Material>, Recipes.size()>> s_Materials;

// Around(10) runs from 7 to 13. A share of at most 1 keeps the lower end of a positive value from
// falling below 0.
RandomRange Around(float value, float share = 0.3f)
{
    return {value * (1 - share), value * (1 + share)};
}

/// Swells quickly at first, from this share of its size.
AnimationCurve Swelling(float from)
{
    // The first slope is three times that of a straight line to full size: from 0.35 it is 1.95
    // instead of 0.65.
    return {{0, from, 0, 3 * (1 - from)}, {1, 1}};
}

// Loses size fastest at the end of its life, where the slope is -2.
AnimationCurve Shrinking()
{
    return {{0, 1}, {1, 0, -2, 0}};
}

/// One particle that stays with its emitter.
ParticleSystem& AddSprite(SceneObject& parent, Look look, float size, float seconds, Color tint)
{
    ParticleSystem& sprite = AddBurst(parent, look, 1);
    sprite.WorldSpace = false;
    sprite.StartSpeed = 0;
    sprite.StartSize = size;
    sprite.StartLifetime = seconds;
    sprite.StartColor = tint;
    // The fade is white, so the tint is set in StartColor alone.
    sprite.ColorOverLifetime = Gradient::Between(Color::White, Color::White.WithAlpha(0));
    return sprite;
}

// The height is measured from the parent, so the parent's origin has to be at ground level.
ParticleSystem& LayOnGround(ParticleSystem& particles)
{
    particles.Facing = ParticleFacing::Up;
    particles.GetTransform().SetLocalPosition(Axis::Up * AboveGround);
    return particles;
}

// Replaces the shape and speed that an Add function chose, so it has to be applied after it.
ParticleSystem& Dome(ParticleSystem& particles, float radius, RandomRange speed)
{
    particles.Shape = {.Type = EmitterShape::Kind::Hemisphere, .Radius = radius};
    particles.StartSpeed = speed;
    return Upward(particles);
}

}  // namespace

const std::shared_ptr<Material>& MaterialOf(Look look)
{
    std::shared_ptr<Material>& material = (*s_Materials)[size_t(look)];
    // The slot is filled only when the texture is loaded and the material made, so a load that
    // throws leaves it empty and the next call tries again.
    if (!material) {
        const Recipe& recipe = Recipes[size_t(look)];
        const auto texture = Assets::Load<Texture>(fmt::format("textures/effects/{}.png", recipe.Texture));
        material = Material::Unlit(Color::White, texture, recipe.Blend);
        material->SetFloat("_Lighting", recipe.DimsAtNight ? 1 : 0);
        // Smoke has 4 and fire 5, which puts fire after smoke in the drawing order.
        material->Order = int(look);
    }
    return material;
}

ParticleSystem& AddBurst(SceneObject& parent, Look look, int count)
{
    return parent.AddChild(Recipes[size_t(look)].Texture).Add<ParticleSystem>([&](ParticleSystem& particles) {
        particles.SetMaterial(MaterialOf(look));
        particles.Loop = false;
        particles.EmissionRate = 0;
        // The whole count comes at time 0, and with a rate of 0 nothing follows it.
        particles.Bursts = {{0, count}};
        particles.StartRotation = AnyAngle;
    });
}

ParticleSystem& AddFlash(SceneObject& parent, float size, Color tint)
{
    ParticleSystem& flash = AddSprite(parent, Look::Flash, size, 0.08f, tint);
    // Loosens the size that AddSprite fixed: 2 becomes 1.6 to 2.4.
    flash.StartSize = Around(size, 0.2f);
    return flash;
}

ParticleSystem& AddGlow(SceneObject& parent, float size, Color tint, float seconds)
{
    return AddSprite(parent, Look::Glow, size, seconds, tint);
}

// Sizes, speeds and acceleration grow with size but the lifetime does not, so a larger cloud is
// over just as soon. Size 2 gives puffs of 1.4 to 2.6 that start at speeds from 1.2 to 4.8.
ParticleSystem& AddSmoke(SceneObject& parent, float size, int count, Color tint)
{
    ParticleSystem& smoke = AddBurst(parent, Look::Smoke, count);
    smoke.Shape = {.Radius = size * 0.1f, .Angle = 20};
    smoke.StartSize = Around(size);
    smoke.StartSpeed = Around(size * 1.5f, 0.6f);
    smoke.StartLifetime = Around(1.1f);
    smoke.StartColor = tint;
    smoke.AngularVelocity = {-40, 40};
    smoke.Drag = 2;
    smoke.Acceleration = Vector3(0.4f, 1.4f, 0) * size;
    smoke.SizeOverLifetime = Swelling(0.35f);
    smoke.ColorOverLifetime = Gradient::Fade(0.08f, 0.25f);
    return smoke;
}

// Starts faster than smoke of the same size, at a wider angle and with twice the drag, so it
// spreads at once and then slows down.
ParticleSystem& AddDust(SceneObject& parent, float size, int count)
{
    ParticleSystem& dust = AddBurst(parent, Look::Dust, count);
    dust.Shape = {.Radius = size * 0.15f, .Angle = 60};
    dust.StartSize = Around(size);
    dust.StartSpeed = Around(size * 2, 0.6f);
    dust.StartLifetime = Around(0.75f);
    dust.StartColor = Gradient::Between(Tints::Sand, Tints::Rubble);
    dust.AngularVelocity = {-50, 50};
    dust.Drag = 4;
    dust.SizeOverLifetime = Swelling(0.4f);
    dust.ColorOverLifetime = Gradient::Fade(0, 0.35f);
    return dust;
}

ParticleSystem& AddChips(SceneObject& parent, float size, int count, Color tint)
{
    ParticleSystem& chips = AddBurst(parent, Look::Chip, count);
    chips.Shape.Angle = 45;
    chips.StartSize = Around(size, 0.5f);
    // Speed and lifetime both grow with the square root of size, so the length of the flight grows
    // with size itself. Chips four times as large fly twice as fast for twice as long, and their
    // arc keeps its proportions under gravity.
    chips.StartSpeed = Around(16 * std::sqrt(size), 0.4f);
    chips.StartLifetime = Around(2.4f * std::sqrt(size));
    chips.StartColor = tint;
    chips.AngularVelocity = {-500, 500};
    chips.GravityScale = 1.5f;
    chips.SizeOverLifetime = Shrinking();
    return chips;
}

ParticleSystem& AddSparks(SceneObject& parent, float reach, int count, Color tint)
{
    ParticleSystem& sparks = AddBurst(parent, Look::Spark, count);
    sparks.Facing = ParticleFacing::Velocity;
    sparks.Shape.Angle = 65;
    sparks.StartSize = Around(reach * 0.05f);
    // Without drag, the middle speed would carry a spark 1.4 times the reach: for a reach of 2, 8
    // metres a second for 0.35 seconds is 2.8 metres. Drag brings that down.
    sparks.StartSpeed = Around(reach * 4, 0.6f);
    sparks.StartLifetime = Around(0.35f, 0.5f);
    sparks.StartColor = Gradient::Between(tint, Math::Lerp(tint, Color::White, 0.6f));
    sparks.GravityScale = 0.6f;
    sparks.Drag = 2;
    sparks.SizeOverLifetime = Shrinking();
    return sparks;
}

ParticleSystem& AddTwinkles(SceneObject& parent, float size, int count, Color tint)
{
    ParticleSystem& twinkles = AddBurst(parent, Look::Twinkle, count);
    twinkles.Shape = {.Type = EmitterShape::Kind::Sphere, .Radius = size * 0.5f};
    twinkles.StartSize = Around(size, 0.5f);
    twinkles.StartSpeed = Around(size * 4, 0.8f);
    twinkles.StartLifetime = Around(0.45f);
    // Undoes the random angle from AddBurst, so that all twinkles start the same way up.
    twinkles.StartRotation = 0;
    twinkles.StartColor = tint;
    twinkles.Drag = 3;
    twinkles.SizeOverLifetime = Shrinking();
    return twinkles;
}

ParticleSystem& AddBlood(SceneObject& parent, float size, int count)
{
    ParticleSystem& blood = AddBurst(parent, Look::Blood, count);
    blood.Shape.Angle = 55;
    blood.StartSize = Around(size * 0.5f, 0.7f);
    blood.StartSpeed = Around(size * 5, 0.7f);
    blood.StartLifetime = Around(0.5f);
    blood.GravityScale = 1;
    blood.Drag = 1.5f;
    blood.SizeOverLifetime = Shrinking();
    return blood;
}

ParticleSystem& AddFire(SceneObject& parent, float size, int count)
{
    ParticleSystem& fire = AddBurst(parent, Look::Fire, count);
    fire.Shape = {.Radius = size * 0.2f, .Angle = 10};
    fire.StartSize = Around(size);
    fire.StartSpeed = Around(size * 1.5f);
    fire.StartLifetime = Around(0.5f);
    fire.AngularVelocity = {-90, 90};
    fire.Acceleration = Axis::Up * (size * 3);
    // Swells from 0.55 to full size in the first quarter of its life, then shrinks to 0.3 while
    // the colour runs from white to a clear dark red.
    fire.SizeOverLifetime = {{0, 0.55f, 0, 4}, {0.25f, 1}, {1, 0.3f, -1.5f, 0}};
    fire.ColorOverLifetime = {{0, Color::White}, {0.45f, Color::Hex(0xFFB070)}, {1, Color::Hex(0x902810, 0)}};
    return fire;
}

ParticleSystem& AddShockRing(SceneObject& parent, float radius, Color tint)
{
    // A sprite's size is its full width, hence twice the radius: a radius of 3 ends 6 metres wide
    // and starts at 0.6.
    ParticleSystem& ring = LayOnGround(AddSprite(parent, Look::Ring, radius * 2, 0.4f, tint));
    ring.SizeOverLifetime = Swelling(0.1f);
    return ring;
}

ParticleSystem& AddStain(SceneObject& parent, Look look, float size, float seconds)
{
    ParticleSystem& stain = LayOnGround(AddSprite(parent, look, size, seconds, Color::White));
    // Replaces the sprite's even fade, which would begin to dim the mark at once.
    stain.ColorOverLifetime = Gradient::Fade(0, 0.6f);
    return stain;
}

// The parts scale with radius, while the times of flash, glow, ring, sparks, fire and smoke are
// fixed.
void AddExplosion(SceneObject& parent, float radius, Color tint)
{
    AddFlash(parent, radius * 2.2f, Math::Lerp(tint, Color::White, 0.5f)).StartLifetime = 0.14f;
    AddGlow(parent, radius * 2.6f, tint, 0.4f);
    AddShockRing(parent, radius * 1.5f, tint);
    Upward(AddSparks(parent, radius * 1.3f, 24, tint)).StartLifetime = Around(0.6f, 0.5f);
    Upward(AddChips(parent, radius * 0.07f, 12));

    ParticleSystem& fire = Dome(AddFire(parent, radius * 0.8f, 14), radius * 0.25f, Around(radius * 2.4f, 0.7f));
    fire.Drag = 4.5f;
    fire.StartLifetime = Around(0.65f);

    ParticleSystem& smoke = Dome(AddSmoke(parent, radius * 0.8f, 11), radius * 0.3f, Around(radius * 1.1f, 0.5f));
    // Smoke starts a little after the fire. With lifetimes of 1.05 to 1.95 seconds the last of it
    // is gone by 2.03, within ExplosionSeconds.
    smoke.Bursts.front().Time = 0.08f;
    smoke.StartLifetime = Around(ExplosionSeconds * 0.6f);

    ParticleSystem& skirt = Upward(AddDust(parent, radius * 0.7f, 10));
    skirt.Shape = {.Type = EmitterShape::Kind::Ring, .Radius = radius * 0.3f, .Angle = 8};
    skirt.StartSpeed = Around(radius * 3.5f);
}

// A turn of -90 degrees about x brings +z round to +y. It sets the rotation instead of adding to
// it, so a second call changes nothing.
ParticleSystem& Upward(ParticleSystem& particles)
{
    particles.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    return particles;
}

// The burst has to go, or a looping system would repeat it on top of the steady rate.
ParticleSystem& Steady(ParticleSystem& particles, float perSecond)
{
    particles.Bursts.clear();
    particles.Loop = true;
    particles.EmissionRate = perSecond;
    return particles;
}

// The rate over time is 0, so an emitter that stands still gives nothing.
ParticleSystem& Trailing(ParticleSystem& particles, float perMetre)
{
    Steady(particles, 0).RateOverDistance = perMetre;
    return particles;
}

ParticleSystem& OnDemand(ParticleSystem& particles)
{
    particles.PlayOnEnable = false;
    return particles;
}

// The builder runs later, whenever the template is built, so it owns its copies of seconds and
// build. The time should outlast the effect's longest particles, because the object goes back to
// its pool then.
Template& DefineOneShot(std::string_view path, float seconds, ObjectBuilder build)
{
    return Template::Define(path, [seconds, build = std::move(build)](SceneObject& effect) {
        effect.Add<Framework::Managers::CacheBehavior>();
        effect.Add<Framework::Managers::CacheLifeTime>().LifeTime = seconds;
        build(effect);
    });
}

}  // namespace Thalor::Content::Effects
