#pragma once

/// How loud each kind of battle sound plays, as the volume of the sources that play it.
///
/// The files are levelled against each other to sound right at full volume, one at a time. A battle stacks a shot, its
/// hits, a few cries and the music at once, so these turn the battle down as a whole, enough that its stacks stay under
/// full scale and the mixer's limiter has nothing to do, and bring it near the loudness of the menus and the screens
/// between battles, which play at full volume. They lie close together, so the files' own balance holds: the music
/// under the effects, the gun the loudest of them, and each voice clear. The gun and what it hits are turned down a
/// little further, since the heavy guns' shots and blasts are what a late battle stacks most.
namespace Thalor::Content::Levels {

inline constexpr float BattleMusic = 0.5f;
/// The gun's reports, wind-ups and reloads.
inline constexpr float Weapon = 0.45f;
/// Cries, steps, swings and shots of the enemies.
inline constexpr float Enemy = 0.5f;
/// Where shots land, and what bursts.
inline constexpr float Impact = 0.4f;
/// The player's cries, the attack's call, the head shot, the count-down and the close-kill camera.
inline constexpr float Battle = 0.5f;

}  // namespace Thalor::Content::Levels
