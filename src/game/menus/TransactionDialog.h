/*
 * Chooses the icon that fits the currency and passes it on with the texts to the base dialog.
 */
#pragma once

#include "framework/managers/economy/Price.h"
#include "framework/ui/Dialog.h"

namespace Thalor::Game {

/// Announces that the player has been given coins or diamonds.
class TransactionDialog : public Framework::UI::Dialog {
public:
    std::shared_ptr<Sprite> Coin;
    std::shared_ptr<Sprite> Diamond;

    using Dialog::ShowDialog;
    void ShowDialog(std::string title, std::string message, Framework::Managers::CurrencyType currency,
                    Response response)
    {
        const bool isCoin = currency == Framework::Managers::CurrencyType::Coin;
        // The third argument is a sprite, so this reaches a base class overload and does not call
        // itself again.
        ShowDialog(std::move(title), std::move(message), isCoin ? Coin : Diamond, std::move(response));
    }
};

}  // namespace Thalor::Game
