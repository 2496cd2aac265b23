/*
 * Hands the showroom's selected weapon to the derived widget's Show. Enabling the widget and three
 * static events all lead to UpdateState, which asks the showroom afresh and skips Show when it
 * gets null.
 */
#include "game/menus/showroom/MenuWeaponObserver.h"

#include "framework/core/localization/Localization.h"
#include "game/core/GameEvents.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {

using Framework::Localization;

void MenuWeaponObserver::UpdateState()
{
    if (const WeaponEntity* weapon = MenuWeaponManager::SelectedWeapon())
        Show(*weapon);
}

void MenuWeaponObserver::OnEnable()
{
    // The hooks must be in place before UpdateState runs: MenuMissionsButton::Show uses a button
    // that only its HookEvents finds.
    DynamicBehaviour::OnEnable();
    UpdateState();
}

void MenuWeaponObserver::HookEvents()
{
    MenuWeaponManager::SelectedWeaponChanged.Add(this, &MenuWeaponObserver::UpdateState);
    GameEvents::WeaponUnlocked.Add(this, &MenuWeaponObserver::UpdateState);
    Localization::LanguageChanged.Add(this, &MenuWeaponObserver::UpdateState);
}

void MenuWeaponObserver::UnhookEvents()
{
    // Nothing in this class adds to this event. MenuMissionsButton does, and relies on this
    // removal.
    MenuWeaponManager::BeginWeaponChange.RemoveAll(this);
    MenuWeaponManager::SelectedWeaponChanged.RemoveAll(this);
    GameEvents::WeaponUnlocked.RemoveAll(this);
    Localization::LanguageChanged.RemoveAll(this);
}

}  // namespace Thalor::Game
