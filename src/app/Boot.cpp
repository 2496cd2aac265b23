#include "app/Boot.h"

#include "content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/io/SaveGame.h"
#include "game/core/SceneNames.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::App {

void StartServices()
{
    Content::DefineTemplates();
    Content::RegisterScenes();
    Content::CreateServices();
    Framework::IO::SaveGame::SetCloud(std::make_unique<Plugins::GooglePlayCloudSave>());
}

void Boot()
{
    StartServices();
    Scenes::Load(Game::SceneNames::Splash);
}

}  // namespace Thalor::App
