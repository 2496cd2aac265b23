#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

// Marks for the elements of a page of free currency. Neither has any behaviour.

class FreeCurrencyTab : public Component {};
class WatchVideoFreeItem : public Component {};

}  // namespace Thalor::Game
