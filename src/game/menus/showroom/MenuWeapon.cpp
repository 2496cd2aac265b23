/*
 * Switches a weapon model's delayed objects off at once, and on again only at the end of a frame.
 */
#include "game/menus/showroom/MenuWeapon.h"

#include "framework/core/Utility.h"

namespace Thalor::Game {

void MenuWeapon::HideDelayedObjects()
{
    Framework::Utility::Activate(DelayObjects, false);
}

Coroutine MenuWeapon::ShowAtEndOfFrame()
{
    co_await WaitEndOfFrame();
    Framework::Utility::Activate(DelayObjects, true);
}

}  // namespace Thalor::Game
