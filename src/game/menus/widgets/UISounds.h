#pragma once

#include "framework/audio/ButtonSound.h"

namespace Thalor::Game {

/// The game's button sounds.
class UISounds : public Framework::Audio::ButtonSoundManager {};

}  // namespace Thalor::Game
