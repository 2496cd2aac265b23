#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiText.h"
#include "game/menus/showroom/MenuWeaponObserver.h"

namespace Thalor::Game {

/// Sells the showroom's weapon to a player who has reached its level. Keep it off the button's object, which it hides.
class MenuWeaponBuy : public MenuWeaponObserver {
public:
    Ref<UiButton> Button;
    Ref<UiText> Price;  ///< A secret until the weapon before it is owned.

    void Click();

protected:
    void HookEvents() override;
    void Show(const WeaponEntity& weapon) override;
};

/// Sells it at its early-access price to one who has not.
class MenuWeaponEarlyAccess : public MenuWeaponObserver {
public:
    Ref<UiButton> Button;

    void Click();

protected:
    void HookEvents() override;
    void Show(const WeaponEntity& weapon) override;
};

/// The sign on a weapon that is above the player's level.
class MenuWeaponLock : public MenuWeaponObserver {
public:
    Ref<UiText> Text;  ///< Optional.
    Ref<SceneObject> LockObject;
    Ref<UiButton> Button;  ///< Optional. It works only while the sign shows.

protected:
    void Show(const WeaponEntity& weapon) override;
};

}  // namespace Thalor::Game
