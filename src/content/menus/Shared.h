#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// The SharedMenu of the main menu and of the battle, with its cover and its dialogs.
void BuildSharedMenu(SceneObject& object);

}  // namespace Thalor::Content
