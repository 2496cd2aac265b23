/*
 * Fills the showroom's widgets from the selected weapon. All but MenuWeaponInOutTransform derive
 * from MenuWeaponObserver, so each refresh runs their Show, which carries values of the weapon or
 * the database over to canvas elements. MenuWeaponInOutTransform follows the two swap events
 * directly. Clicks on the switch buttons go the other way, to MenuWeaponManager.
 */
#include "game/menus/showroom/WeaponWidgets.h"

#include "framework/core/Utility.h"
#include "framework/ui/InOutTransform.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/Resources.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {

void MenuSwitchWeaponButton::Click()
{
    if (const Ref<MenuWeaponManager> showroom = MenuWeaponManager::Instance())
        Left ? showroom->Left() : showroom->Right();
}

void MenuSwitchWeaponButton::HookEvents()
{
    MenuWeaponObserver::HookEvents();
    GetObject().Require<UiButton>().Clicked.Add(this, &MenuSwitchWeaponButton::Click);
}

void MenuSwitchWeaponButton::Show(const WeaponEntity& weapon)
{
    const GameDatabase& database = *GameDatabase::Instance();
    // With ids from 1 to 5, weapon 1 shuts the left button and weapon 5 the right one, while at 3
    // both are open.
    GetObject().Require<UiButton>().Interactable =
        Left ? weapon.Id > database.MinWeaponId() : weapon.Id < database.MaxWeaponId();
}

void MenuWeaponInOutTransform::HookEvents()
{
    // The owner given with each lambda is what UnhookEvents removes them by.
    MenuWeaponManager::BeginWeaponChange.Add(this, [this] { Slide(true); });
    MenuWeaponManager::SelectedWeaponChanged.Add(this, [this] { Slide(false); });
}

void MenuWeaponInOutTransform::UnhookEvents()
{
    MenuWeaponManager::BeginWeaponChange.RemoveAll(this);
    MenuWeaponManager::SelectedWeaponChanged.RemoveAll(this);
}

void MenuWeaponInOutTransform::Slide(bool isSwapping)
{
    auto& animation = GetObject().Require<Framework::UI::InOutTransform>();
    // Equal flags mean in. With Inverse false, a swap compares true with false and sends it out,
    // and the end compares false with false and brings it in. Inverse true turns both round.
    isSwapping == Inverse ? animation.In() : animation.Out();
}

void MenuWeaponEnable::Show(const WeaponEntity& weapon)
{
    const bool isOwned = GameDatabase::Instance()->IsWeaponBought(weapon);
    for (const Ref<UiButton>& button : Buttons)
        button->Interactable = isOwned;
    Framework::Utility::Activate(Locks, !isOwned);
}

void MenuWeaponHealth::Show(const WeaponEntity& weapon)
{
    constexpr float AsGoodAsNew = 0.99f;
    const float life = 1 - weapon.DamagePercent();
    // Damage of 0.25 fills 0.75 of the bar. Damage of 0.005 leaves 0.995, which is drawn as a full
    // bar.
    Fill->SetFillAmount(life >= AsGoodAsNew ? 1 : life);
}

void MenuWeaponImage::Show(const WeaponEntity& weapon)
{
    GetObject().Require<UiImage>().Sprite = Resources::LoadSprite(weapon.ImagePath);
}

void MenuWeaponName::Show(const WeaponEntity& weapon)
{
    // Both texts are asked for at each Show, since UpdateState also runs after a language change.
    GetObject().Require<UiText>().Text = weapon.GetName();
    if (Description)
        Description->Text = weapon.GetDescription();
}

void WeaponInfo::Show(const WeaponEntity& weapon)
{
    Power->SetCount(weapon.Power);
    RateOfFire->SetCount(weapon.RateOfFire);
    Strength->SetCount(weapon.Strength);
}

const BulletEntity& MenuBulletObserver::GetBullet(const WeaponEntity& weapon) const
{
    return Golden ? weapon.GoldenBullet() : weapon.BigBullet();
}

void MenuWeaponBulletImage::Show(const WeaponEntity& weapon)
{
    GetObject().Require<UiImage>().Sprite = Resources::LoadSprite(GetBullet(weapon).ImagePath);
}

void MenuWeaponBulletText::Show(const WeaponEntity& weapon)
{
    // Only the amount is written, not the currency.
    PriceText->Text = Format::Convert(GetBullet(weapon).Price.Count);
}

}  // namespace Thalor::Game
