#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// The battle's GamePauseMenu with its page.
void BuildPauseMenu(SceneObject& object);

}  // namespace Thalor::Content
