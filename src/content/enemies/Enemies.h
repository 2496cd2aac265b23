#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// For each of the twenty types: the fighter "Enemies/<Type>", its body in pieces "EnParts/<Type>" and the figure that
/// introduces it, "EnPreview/<Type>". Throws DataError for bad tuning.
void DefineEnemyTemplates();

/// For a battle's scene: the pools of what enemies shoot and shed. Enemies themselves are never pooled.
void BuildEnemyPools(SceneObject& pools);

}  // namespace Thalor::Content
