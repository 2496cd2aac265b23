#pragma once

#include "framework/managers/economy/Price.h"

namespace Thalor::Game {

/// Credits a reward and announces it in the transaction dialog. Saving is left to the caller.
void PayOut(const Framework::Managers::Price& reward);

}  // namespace Thalor::Game
