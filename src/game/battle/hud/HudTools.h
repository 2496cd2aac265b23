#pragma once

namespace Thalor::Game {

class GunnerWeapon;
class Player;
class WeaponEntity;

/// What the HUD's components all ask.
namespace HudTools {

/// The main player; null while there is none or it is dead.
Player* LivePlayer();
/// The main player's gun; null while there is none.
GunnerWeapon* MainGun();
/// Its entry in the catalogue; null while there is none.
WeaponEntity* MainGunEntity();

/// The length by which pulsing texts and map dots are sized, in canvas units: a tenth of the screen's width plus its
/// height.
float ScreenUnit();

}  // namespace HudTools

}  // namespace Thalor::Game
