#pragma once

namespace Thalor::Content {

/// The explosive barrels, and "Weapons/GameWeapon1" to "Weapons/GameWeapon7", which need the GameDatabase by the time
/// they are instantiated. Throws DataError for bad tuning.
void DefineBattleWeapons();

}  // namespace Thalor::Content
