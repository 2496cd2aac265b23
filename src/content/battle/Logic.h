#pragma once

#include "engine/scene/Scene.h"

namespace Thalor::Content {

/// Everything of a battle but its ground and light, which come with the scene that is loaded beside it.
void BuildLogic(Scene& scene);

}  // namespace Thalor::Content
