#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Game {
class SettingsPage;
}

namespace Thalor::Content {

Game::SettingsPage& AddSettingsPage(SceneObject& sharedMenu);

/// "Language" in every language at once, for a player who cannot read the selected one.
std::string LanguageCaption(std::string_view separator);

/// Makes the scene's main camera follow the screen-quality setting.
void BuildScreenQuality(SceneObject& object);

}  // namespace Thalor::Content
