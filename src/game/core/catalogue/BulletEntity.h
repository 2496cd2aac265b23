#pragma once

#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// One of a weapon's three kinds of shot.
class BulletEntity : public Entity, public IXpValue {
public:
    int XpValue = 100;
    Game::Price Price;  ///< Of one shot.
    std::string ImagePath = "Images/CatapultFireBall";
    float FireInterval = 5;  ///< Seconds between shots; for the big bullet, its button's recharge.
    float Damage = 20;
    Vector2 Spread;

    int ValueInXp() const override { return XpValue; }
};

}  // namespace Thalor::Game
