#pragma once

#include "engine/core/Math.h"

namespace Thalor::Content {

/// Registers the battlefield under each daylight: scenery, light, colliders and the navigation mesh. These scenes
/// have no camera, and nothing of the battle itself.
void RegisterBattlefields();

/// Where one of the battlefield's marks is, such as "Post" or "IntroStart".
Vector3 BattlefieldMark(std::string_view name);

}  // namespace Thalor::Content
