/*
 * Sells the weapon selected in the showroom, at its normal or its early-access price, and shows
 * the lock on those above the player's level. The Show methods take their state from
 * AvailabilityOf, so a weapon has at most one of the two buttons visible. Both Click methods lead
 * to OfferSelectedWeapon, which asks, charges, announces and saves.
 */
#include "game/menus/shop/WeaponPurchase.h"

#include "engine/core/Strings.h"
#include "framework/core/localization/Localization.h"
#include "game/core/Analytics.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/CostDialog.h"
#include "game/menus/IfYes.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {
namespace {

using Framework::Localization;

enum class Availability : uint8_t { Locked, ForSale, Owned };

// Ownership is tested first, because a weapon bought early stays below its unlock level.
// Otherwise, with an UnlockLevel of 5, a player at 4 finds it locked and at 5 for sale.
Availability AvailabilityOf(const WeaponEntity& weapon)
{
    if (GameDatabase::Instance()->IsWeaponBought(weapon))
        return Availability::Owned;
    return SaveGame::MyInstance()->XpToLevel() < weapon.UnlockLevel ? Availability::Locked : Availability::ForSale;
}

// The member pointer picks which of the weapon's prices is shown and charged, and `report` tells
// analytics which kind of sale it was.
void OfferSelectedWeapon(Component& seller, Price WeaponEntity::*price, void (*report)(std::string_view))
{
    const Ref<WeaponEntity> weapon = MenuWeaponManager::SelectedWeapon();
    if (!weapon || !SharedMenu::CheckPreviousWeapon(*weapon, true))
        return;

    const auto buy = [=] {
        GameDatabase& database = *GameDatabase::Instance();
        // Asked again on Yes, so a weapon that has come into the player's hands meanwhile is not
        // paid for twice. The event, the report and the save follow only a successful purchase.
        if (database.IsWeaponBought(*weapon) || !database.Buy(*weapon, (*weapon).*price))
            return;
        GameEvents::RaiseWeaponUnlocked(*weapon);
        report(weapon->GetObject().Name);
        SaveGame::MyInstance()->Save();
    };
    SharedMenu::Instance()->CostDialog->ShowDialog((*weapon).*price, Localization::GetText("ConfirmBuyMsg"),
                                                   IfYes(seller, buy));
}

}  // namespace

void MenuWeaponBuy::Click()
{
    OfferSelectedWeapon(*this, &WeaponEntity::BuyPrice, Analytics::BuyWeapon);
}

void MenuWeaponBuy::HookEvents()
{
    MenuWeaponObserver::HookEvents();
    Button->Clicked.Add(this, &MenuWeaponBuy::Click);
}

void MenuWeaponBuy::Show(const WeaponEntity& weapon)
{
    Button->GetObject().SetActive(AvailabilityOf(weapon) == Availability::ForSale);
    // The price stays hidden even when the button shows, as long as the check of the previous
    // weapon fails.
    Price->Text = SharedMenu::CheckPreviousWeapon(weapon, false) ? Format::Convert(weapon.BuyPrice.Count) : "???";
}

void MenuWeaponEarlyAccess::Click()
{
    OfferSelectedWeapon(*this, &WeaponEntity::EarlyAccessPrice, Analytics::EarlyAccessWeapon);
}

void MenuWeaponEarlyAccess::HookEvents()
{
    MenuWeaponObserver::HookEvents();
    Button->Clicked.Add(this, &MenuWeaponEarlyAccess::Click);
}

void MenuWeaponEarlyAccess::Show(const WeaponEntity& weapon)
{
    Button->GetObject().SetActive(AvailabilityOf(weapon) == Availability::Locked);
}

void MenuWeaponLock::Show(const WeaponEntity& weapon)
{
    const bool isLocked = AvailabilityOf(weapon) == Availability::Locked;
    LockObject->SetActive(isLocked);
    // The text is rewritten only for a locked weapon; otherwise it keeps its last content.
    if (isLocked && Text)
        Text->Text = Strings::Format(Localization::GetText("UnlockAtXp"), weapon.UnlockLevel);
    if (Button)
        Button->Interactable = isLocked;
}

}  // namespace Thalor::Game
