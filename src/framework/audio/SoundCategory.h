#pragma once

#include <cstdint>

namespace Thalor::Framework {

/// Which of the player's volume settings a sound follows.
enum class SoundCategory : std::int32_t { None = 0, FX = 1, Music = 2, Voice = 3, Cinematic = 4 };

}  // namespace Thalor::Framework
