#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// Defines "Weapons/MenuWeapon1" to "Weapons/MenuWeapon7".
void DefineMenuWeapons();

/// The terrace behind the main menu, with the MenuWeaponManager on its stand and the camera that circles it.
void BuildShowroom(SceneObject& showroom);

}  // namespace Thalor::Content
