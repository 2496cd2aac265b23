#pragma once

#include "framework/triggers/DamageTrigger.h"

namespace Thalor::Game {

/// The volume of an enemy's blow, bite or fire.
class EnemyDamageTrigger : public Framework::Triggers::DamageTrigger {
public:
    bool DisableOnFirstDamage = true;  ///< The player switches its object off when first hurt by it.
};

}  // namespace Thalor::Game
