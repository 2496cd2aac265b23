#pragma once

#include "framework/audio/SoundCategory.h"

#include <optional>

namespace Thalor::Framework::Audio {

/// The volume that the player has chosen for a category; none without the global root, which holds the settings.
std::optional<float> SettingsVolume(SoundCategory category);

}  // namespace Thalor::Framework::Audio
