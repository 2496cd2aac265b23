#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// The showroom's part of the start page: the weapon's name between the arrows, and the card with its figures on which
/// it is bought and repaired.
void AddWeaponPanels(SceneObject& page);

}  // namespace Thalor::Content
