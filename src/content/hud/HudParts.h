#pragma once

#include "content/ui/Kit.h"
#include "framework/core/scenes/Fading.h"

namespace Thalor::Content {

// The pieces of BuildHud.

/// The buttons, and the keys that press them.
void AddHudControls(SceneObject& panel);
void AddHudMap(SceneObject& panel);
/// What damage and frost lay over the whole screen.
void AddHudOverlays(SceneObject& canvas);

/// Makes a graphic fade. It starts clear.
Framework::Fading& AddFading(UiGraphic& graphic, float toFull, float toClear);
/// The same for an element with all that is in it.
Framework::Fading& AddGroupFading(SceneObject& group, float toFull, float toClear);

}  // namespace Thalor::Content
