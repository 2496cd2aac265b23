#pragma once

#include "playtest/Driver.h"

namespace Thalor {
class Gunner;
}

/// The stretches of the game that most scenarios pass through. Each begins where the one before it ends, and takes a
/// screenshot of every screen that it meets.
namespace Thalor::Playtest {

/// From the splash screen to the main menu, by way of the oath on a first run.
void StartUp(Driver& driver);

/// From the main menu, past the preview if there is one, until the player has the gun.
void EnterBattle(Driver& driver);

/// Presses the left button in the battle, once the mouse is the gun's, for a gunner that holds it.
void TakeUpTrigger(Driver& driver);

enum class Outcome : uint8_t { Won, Fallen };

/// Until the results or the offer of a revive are on the screen. Without a gunner nobody fires.
Outcome Fight(Driver& driver, Gunner* gunner);
/// Fights until the condition holds; false when the fight is over first.
bool FightUntil(Driver& driver, Gunner* gunner, const Driver::Condition& condition);

/// From the offer back into the fight.
void PayForRevive(Driver& driver);
/// From the offer to the results.
void GiveUp(Driver& driver);
/// From the results to the main menu.
void LeaveResults(Driver& driver);

}  // namespace Thalor::Playtest
