#pragma once

#include "framework/weapons/Weapon.h"

namespace Thalor::Game {

/// Lobs the explosive barrel of the upgrade level that the battle began with.
class BarrelShooter : public Framework::Weapons::Weapon {
protected:
    void Start() override;
    void OnShoot() override;
};

}  // namespace Thalor::Game
