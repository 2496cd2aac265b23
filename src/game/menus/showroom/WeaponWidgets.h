#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiText.h"
#include "framework/ui/MenuPage.h"
#include "game/menus/showroom/MenuWeaponObserver.h"
#include "game/menus/widgets/Bars.h"

namespace Thalor::Game {

/// The page that the showroom's widgets stand on.
class WeaponSelectPage : public Framework::UI::MenuPage {};

/// Makes the button of its object bring in the previous or the next weapon.
class MenuSwitchWeaponButton : public MenuWeaponObserver {
public:
    bool Left = false;

    void Click();

protected:
    void HookEvents() override;
    void Show(const WeaponEntity& weapon) override;
};

/// Sends the InOutTransform of its object out for the length of a swap.
class MenuWeaponInOutTransform : public Framework::StaticBehaviour {
public:
    bool Inverse = false;  ///< It is in only during a swap.

protected:
    void HookEvents() override;
    void UnhookEvents() override;

private:
    void Slide(bool isSwapping);
};

/// Opens buttons, and takes locks away, for a weapon that is owned.
class MenuWeaponEnable : public MenuWeaponObserver {
public:
    std::vector<Ref<UiButton>> Buttons;
    std::vector<Ref<SceneObject>> Locks;

protected:
    void Show(const WeaponEntity& weapon) override;
};

/// How much of the weapon's life is left.
class MenuWeaponHealth : public MenuWeaponObserver {
public:
    Ref<UiImage> Fill;

protected:
    void Show(const WeaponEntity& weapon) override;
};

/// Puts the weapon's picture into the image of its object.
class MenuWeaponImage : public MenuWeaponObserver {
protected:
    void Show(const WeaponEntity& weapon) override;
};

/// Writes the weapon's name into the text of its object.
class MenuWeaponName : public MenuWeaponObserver {
public:
    Ref<UiText> Description;  ///< Optional.

protected:
    void Show(const WeaponEntity& weapon) override;
};

/// The weapon's three ratings.
class WeaponInfo : public MenuWeaponObserver {
public:
    Ref<SplitedBar> Power;
    Ref<SplitedBar> RateOfFire;
    Ref<SplitedBar> Strength;

protected:
    void Show(const WeaponEntity& weapon) override;
};

/// Base of the widgets for one of the two shots that cost money.
class MenuBulletObserver : public MenuWeaponObserver {
public:
    bool Golden = false;  ///< Otherwise the big one.

    const BulletEntity& GetBullet(const WeaponEntity& weapon) const;
};

/// Puts the shot's picture into the image of its object.
class MenuWeaponBulletImage : public MenuBulletObserver {
protected:
    void Show(const WeaponEntity& weapon) override;
};

/// What one shot costs.
class MenuWeaponBulletText : public MenuBulletObserver {
public:
    Ref<UiText> PriceText;

protected:
    void Show(const WeaponEntity& weapon) override;
};

/// The elements of a counter for shots. Shots are paid for as they are fired, so it shows and sells nothing.
class MenuWeaponBullet : public MenuBulletObserver {
public:
    Ref<UiText> Count;
    Ref<UiText> Price;
    Ref<UiText> Add;
    Ref<UiButton> BuyButton;

    void Buy() {}

protected:
    void Show(const WeaponEntity&) override {}
};

}  // namespace Thalor::Game
