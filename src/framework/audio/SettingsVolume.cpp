/*
 * Reads the settings anew on each call; no value means no global root, which callers can tell from
 * a volume of 0.
 */
#include "framework/audio/SettingsVolume.h"

#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Framework::Audio {

std::optional<float> SettingsVolume(SoundCategory category)
{
    const Ref<Global> global = Global::Instance();
    return global ? std::optional(global->GetSettings().GetVolume(category)) : std::nullopt;
}

}  // namespace Thalor::Framework::Audio
