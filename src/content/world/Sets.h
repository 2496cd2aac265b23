#pragma once

#include "content/world/Daylight.h"

namespace Thalor::Engine {
class Model;
}

namespace Thalor::Content {

/// "Stage" is models/world/Stage.glb.
std::shared_ptr<Model> LoadSet(std::string_view name);

/// Puts up a set below `parent` under a daylight, with its braziers burning, and returns its top. The marks that
/// art/world/README.md lists are its descendants:
///
///     SceneObject& stand = AddSet(root, "Showroom", Daylights::AfterNoon).RequireDescendant("Stand");
SceneObject& AddSet(SceneObject& parent, std::string_view name, const Daylight& daylight);

}  // namespace Thalor::Content
