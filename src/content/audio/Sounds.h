#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace Thalor::Content {

/// "ui/Click" is sounds/ui/Click.ogg.
std::shared_ptr<AudioClip> Sound(std::string_view name);

/// The variants of a sound: "enemies/Step" is sounds/enemies/Step1.ogg, Step2.ogg and so on, as far as they go.
/// A sound without variants is its own only one.
AudioClips Sounds(std::string_view name);

}  // namespace Thalor::Content
