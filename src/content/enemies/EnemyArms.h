#pragma once

#include "framework/weapons/Weapon.h"

namespace Thalor::Game {
class EnemyDamageTrigger;
}

namespace Thalor::Content::Enemies {

/// A capsule between two points of the root's space, which hurts the player while the animation has it on.
Game::EnemyDamageTrigger& AddDamageVolume(SceneObject& root, Vector3 from, Vector3 to, float radius,
                                          Framework::HitType force);

/// Lobs arrows from the model's muzzle.
Framework::Weapons::Weapon& AddBow(SceneObject& root);
/// Shoots `orb` straight from the model's muzzle, at so many metres per second.
Framework::Weapons::Weapon& AddOrbCaster(SceneObject& root, Template& orb, float speed, std::string_view sound);

}  // namespace Thalor::Content::Enemies
