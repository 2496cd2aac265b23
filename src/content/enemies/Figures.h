#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EnemyType.h"

/// The enemies' two other forms, and the touches that the fighter and the preview have in common.
namespace Thalor::Content::Enemies {

/// The body torn apart. It removes itself.
void BuildPieces(SceneObject& root, Game::EnemyType type);

/// The figure that crosses the stage, with one collider tagged "Enemy". Its feet suit a walk of PreviewWalkLength.
void BuildPreview(SceneObject& root, Game::EnemyType type);
inline constexpr float PreviewWalkLength = 10;

inline constexpr float WizardHoverHeight = 0.45f;
/// Metres over seconds, to be looped.
AnimationCurve WizardBobbing();

/// Lets a figure's steps and falls shake the camera and the player's aim.
void MakeGroundShake(SceneObject& root);

}  // namespace Thalor::Content::Enemies
