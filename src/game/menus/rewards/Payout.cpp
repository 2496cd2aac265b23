/*
 * Credits a reward and then shows its amount and currency in the transaction dialog. It makes no
 * save call itself; the chest and daily reward code does so after calling it.
 */
#include "game/menus/rewards/Payout.h"

#include "framework/core/localization/Localization.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/TransactionDialog.h"

namespace Thalor::Game {

void PayOut(const Price& reward)
{
    GameDatabase::Instance()->AddCurrency(reward.Currency, reward.Count);
    SharedMenu::Instance()->TransactionDialog->ShowDialog(Framework::Localization::GetText("TSuccess"),
                                                          Format::Convert(reward.Count), reward.Currency, nullptr);
}

}  // namespace Thalor::Game
