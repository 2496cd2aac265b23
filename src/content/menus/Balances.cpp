/*
 * Adds the coin and diamond counters to a box, and picks the icon for a price's currency.
 */
#include "content/menus/Balances.h"

#include "content/ui/Elements.h"
#include "game/menus/widgets/CurrencyText.h"

namespace Thalor::Content {

using namespace Kit;

void AddBalances(Node parent)
{
    // Stands 150 from the right edge, clearing the diamonds' 132 by 18. The currency is left at
    // its default here.
    Counter(parent, "icon_coin", At::Right(150, 0, 168, 44)).Text.GetObject().Add<Game::CurrencyText>();
    UiText& diamonds = Counter(parent, "icon_diamond", At::Right(0, 0, 132, 44)).Text;
    diamonds.GetObject().Add<Game::CurrencyText>().Currency = Game::CurrencyType::Diamond;
}

std::string_view CurrencyIcon(Framework::Managers::CurrencyType currency)
{
    return currency == Framework::Managers::CurrencyType::Coin ? "icon_coin" : "icon_diamond";
}

}  // namespace Thalor::Content
