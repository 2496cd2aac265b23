/*
 * Sets the pause menu's two switches, for application pause and lost focus, together; without a
 * menu nothing happens.
 */
#include "game/battle/results/PauseOnLeave.h"

#include "framework/ui/PauseMenu.h"

namespace Thalor::Game {

void SetPauseOnLeave(bool pause)
{
    if (const auto menu = Framework::UI::PauseMenu::Instance()) {
        menu->PauseOnApplicationPause = pause;
        menu->PauseOnApplicationLostFocus = pause;
    }
}

}  // namespace Thalor::Game
