#pragma once

#include "engine/animation/Model.h"
#include "game/core/EnemyType.h"

namespace Thalor::Engine {
class AudioSource;
class StateMachine;
}  // namespace Thalor::Engine

/// What the enemies' templates are put together from.
namespace Thalor::Content::Enemies {

/// The seven bodies that the twenty types share.
enum class Kind : uint8_t { Soldier, Archer, Wizard, Hyena, Giant, Orc, Dragon };

Kind KindOf(Game::EnemyType type);
std::shared_ptr<Model> ModelOf(Game::EnemyType type);

/// The model with an animator, a shadow, and the sound and dust of its steps or wing beats.
void AddFigure(SceneObject& root, Game::EnemyType type, std::shared_ptr<const StateMachine> machine);

/// Health, voice, hit zones, the health bar and the removal of the corpse, for a figure. Add it before the controller,
/// which must see what a hit has done.
void AddFlesh(SceneObject& root, Game::EnemyType type);

/// Makes the root the one collider that blasts find: an upright capsule between two heights. Add it last, since it
/// changes the layer that new children get.
void AddBlastTarget(SceneObject& root, float radius, float bottom, float top);

/// Lets explosions throw a walker that has its flesh.
void AddRagdoll(SceneObject& root, Game::EnemyType type);

/// Gives a bone, or the piece that stands for it, the collider and the BodyPart that the artist noted on it.
void AddZoneShape(SceneObject& bone, const NodeExtras& zone);
bool IsZone(const ModelNode& node);

AudioSource& AddAudioSource(SceneObject& object, float fullVolumeWithin);

}  // namespace Thalor::Content::Enemies
