#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// Reads assets/tuning/attack.toml, so that a bad entry stops the start and not a battle. Throws DataError.
void CheckAttackTuning();

/// Makes an object at the origin the AttackManager, with the four roads, their spawners and their waypoints below it,
/// and the ring of attack points round the post.
void BuildAttack(SceneObject& attack);

}  // namespace Thalor::Content
