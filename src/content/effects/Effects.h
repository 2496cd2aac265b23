#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

/// The particle effects that weapons, enemies and scenery share. Each `Add` gives its parent a child that bursts along
/// +z whenever it is enabled; sizes are metres. The modifiers turn such a burst into something else:
///
///     Steady(Upward(AddFire(brazier, 0.6f)), 14);
///     feet.Dust = OnDemand(Upward(AddDust(giant, 1.5f)));
namespace Thalor::Content::Effects {

namespace Tints {
inline constexpr Color Sand = Color::Hex(0xF6E2BE);
inline constexpr Color Rubble = Color::Hex(0x6E4E38);
inline constexpr Color Soot = Color::Hex(0x3A3230, 0.85f);
inline constexpr Color Steam = Color::Hex(0xF4F0EA, 0.5f);
inline constexpr Color Ember = Color::Hex(0xFF9A3C);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Plasma = Color::Hex(0x14B4FF);
}  // namespace Tints

enum class Look : uint8_t {
    // These cover what is behind them.
    Scorch,
    Blood,
    Dust,
    Chip,
    Smoke,
    Fire,
    Streak,  ///< For lines and trails that must show against a bright sky.
    // These add light.
    Glow,
    Flash,
    Spark,
    Twinkle,
    Ring,
    Trace,  ///< For lines and trails.
};

/// One for each look, so that all its particles are drawn together. Tint the particles, never the material.
const std::shared_ptr<Material>& MaterialOf(Look look);

/// The bare burst that the others are made from.
ParticleSystem& AddBurst(SceneObject& parent, Look look, int count);

ParticleSystem& AddFlash(SceneObject& parent, float size, Color tint = Color::White);
ParticleSystem& AddGlow(SceneObject& parent, float size, Color tint = Tints::Ember, float seconds = 0.15f);
ParticleSystem& AddSmoke(SceneObject& parent, float size, int count = 5, Color tint = Tints::Soot);
ParticleSystem& AddDust(SceneObject& parent, float size, int count = 6);
ParticleSystem& AddChips(SceneObject& parent, float size, int count = 6, Color tint = Tints::Rubble);
/// `reach` is about how far they fly.
ParticleSystem& AddSparks(SceneObject& parent, float reach, int count = 8, Color tint = Tints::Ember);
ParticleSystem& AddTwinkles(SceneObject& parent, float size, int count = 6, Color tint = Tints::Gold);
ParticleSystem& AddBlood(SceneObject& parent, float size, int count = 10);
ParticleSystem& AddFire(SceneObject& parent, float size, int count = 6);
/// A ring that runs outwards over the ground.
ParticleSystem& AddShockRing(SceneObject& parent, float radius, Color tint = Tints::Ember);
/// A mark that lies on the ground, and fades at the end of its time.
ParticleSystem& AddStain(SceneObject& parent, Look look, float size, float seconds);

/// How long the last of an explosion's smoke stays.
inline constexpr float ExplosionSeconds = 2.5f;
/// Flash, fireball, sparks, rubble, shock ring and smoke, rising along the parent's y. It hurts nobody.
void AddExplosion(SceneObject& parent, float radius, Color tint = Tints::Ember);

/// Turns it to emit along its parent's y.
ParticleSystem& Upward(ParticleSystem& particles);
/// Emits for as long as it is enabled.
ParticleSystem& Steady(ParticleSystem& particles, float perSecond);
/// Emits as it moves.
ParticleSystem& Trailing(ParticleSystem& particles, float perMetre);
/// Waits for Play, which gives its burst, or for Emit.
ParticleSystem& OnDemand(ParticleSystem& particles);

/// A template that can be pooled, and whose copies go back so many seconds after they were spawned.
Template& DefineOneShot(std::string_view path, float seconds, ObjectBuilder build);

}  // namespace Thalor::Content::Effects
