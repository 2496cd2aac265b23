#pragma once

#include "content/ui/Box.h"

namespace Thalor::Content {

/// The player's coins and diamonds, side by side in a box about 380 wide, such as a page's Corner.
void AddBalances(Kit::Node parent);

}  // namespace Thalor::Content
