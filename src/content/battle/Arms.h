#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// The player's first-person arms, with their ArmsController.
void BuildArms(SceneObject& arms);

}  // namespace Thalor::Content
