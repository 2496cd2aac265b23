/*
 * Fills the dialog's widgets for a price and then opens it. Both ShowDialog overloads go through
 * Ask, which shows either a message or an item package, writes the price, and settles the
 * shortfall before the dialog comes up. The caller learns the outcome through its response.
 */
#include "game/menus/CostDialog.h"

#include "framework/core/Utility.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {

void CostDialog::ShowDialog(const Price& price, std::string message, Response response)
{
    Ask(price, false, std::move(message), std::move(response));
}

void CostDialog::ShowDialog(const Price& price, int itemCount, std::shared_ptr<Sprite> itemIcon, Response response)
{
    ItemImage->Sprite = std::move(itemIcon);
    ItemCount->Text = Format::Convert(itemCount);
    // The message is empty because PackageObjects take its place.
    Ask(price, true, {}, std::move(response));
}

void CostDialog::Ask(const Price& price, bool isPackage, std::string message, Response response)
{
    // A negative price counts as free too. The response then runs before this returns, so the
    // caller must be ready for it within its own call.
    if (price.Count <= 0) {
        if (response)
            response(Framework::UI::DialogResult::Yes);
        return;
    }
    Framework::Utility::Activate(PackageObjects, isPackage);
    Message->GetObject().SetActive(!isPackage);

    CurrencyText->Currency = price.Currency;
    CurrencyText->SetEnabled(true);
    PriceImage->Sprite = CurrencyIcon->Sprite = price.Currency == CurrencyType::Coin ? CoinIcon : DiamondIcon;
    PriceCount->Text = Format::Convert(price.Count);
    ShowShortfall(price);

    Dialog::ShowDialog({}, std::move(message), std::move(response));
}

void CostDialog::ShowShortfall(const Price& price)
{
    const int64_t balance = GameDatabase::Instance()->GetCurrencyCount(price.Currency);
    // With a price of 500 and a balance of 320, 180 are missing: Confirm is blocked and Shortage
    // names 180. With a balance of exactly 500 the result is 0 and Confirm is free.
    const int64_t missing = price.Count - balance;
    if (Confirm)
        Confirm->Interactable = missing <= 0;
    if (!Shortage)
        return;
    Shortage->GetObject().SetActive(missing > 0);
    if (missing > 0)
        Shortage->Text =
            Format::Counted(price.Currency == CurrencyType::Coin ? "CostShortCoins" : "CostShortDiamonds", missing);
}

}  // namespace Thalor::Game
