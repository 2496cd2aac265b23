#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// Makes the GameDatabase and every entity below it from the tuning files. Throws DataError for a bad entry.
void BuildCatalogue(SceneObject& root);

/// The resource path of the explosive barrel's template for an upgrade level, from 0.
std::string BarrelPath(int level);

}  // namespace Thalor::Content
