/*
 * Turns the start and end of a touch into the start and stop of the weapon's fire, and does
 * nothing while there is no weapon.
 */
#include "game/battle/player/legacy/PlayerFPS.h"

#include "framework/input/InputManager.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Game {

using Framework::TouchInput::InputManager;

void PlayerFPS::Start()
{
    m_Touch.TouchStart.Add(this, &PlayerFPS::Touch_TouchStart);
    m_Touch.TouchEnd.Add(this, &PlayerFPS::Touch_TouchEnd);
    InputManager::Add(m_Touch);
}

void PlayerFPS::OnDestroy()
{
    // The detector is a member, so it has to leave InputManager before this object goes.
    InputManager::Remove(m_Touch);
    DynamicBehaviour::OnDestroy();
}

void PlayerFPS::Touch_TouchStart()
{
    if (WP)
        WP->StartFire();
}

void PlayerFPS::Touch_TouchEnd()
{
    if (WP)
        WP->StopFire();
}

}  // namespace Thalor::Game
