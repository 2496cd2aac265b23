#include "app/Boot.h"

#include "content/Content.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneNames.h"

namespace Thalor::App {

void StartServices()
{
    Content::DefineTemplates();
    Content::RegisterScenes();
    Content::CreateServices();
}

void Boot()
{
    StartServices();
    Scenes::Load(Game::SceneNames::Splash);
}

}  // namespace Thalor::App
