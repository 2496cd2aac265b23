#pragma once

#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// A reward that refills with time. Its count is 1 while it is full.
class CashChestEntity : public Entity {
public:
    float Interval = 0;  ///< Seconds between two openings.
    Price Reward;
};

}  // namespace Thalor::Game
