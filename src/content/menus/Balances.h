#pragma once

#include "content/ui/Box.h"
#include "framework/managers/economy/Price.h"

namespace Thalor::Content {

/// The player's coins and diamonds, side by side in a box about 380 wide, such as a page's Corner.
void AddBalances(Kit::Node parent);

/// The sprite of a currency that prices are given in: coins, or else diamonds.
std::string_view CurrencyIcon(Framework::Managers::CurrencyType currency);

}  // namespace Thalor::Content
