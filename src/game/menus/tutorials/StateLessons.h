#pragma once

#include "framework/ui/Tutorial.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {

// Lessons that fall due with the player's progress, whenever their manager looks.

/// A challenge is ready to be claimed.
class ChallengTutorial : public Framework::UI::Tutorial {
public:
    bool IsAvailable() override;
};

/// The current wave is fought in this light.
class DayLightTutorial : public Framework::UI::Tutorial {
public:
    GlobalSettings::DayLight Time = GlobalSettings::DayLight::Day;

    bool IsAvailable() override;
};

/// The player has reached the level that unlocks this equipment item.
class ItemUnlockTutorial : public Framework::UI::Tutorial {
public:
    int ItemId = 502;

    bool IsAvailable() override;
};

/// The player has reached the level of this weapon and has not bought it. Never, when it names no weapon.
class WPIsAvailableTutorial : public Framework::UI::Tutorial {
public:
    int WeaponId = 0;

    bool IsAvailable() override;
};

}  // namespace Thalor::Game
