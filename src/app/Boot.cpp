#include "app/Boot.h"

#include "content/Content.h"
#include "content/startup/HeldStore.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefsStore.h"
#include "framework/io/SaveGame.h"
#include "game/core/SceneNames.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::App {
namespace {

void StartGame()
{
    StartServices();
    Scenes::Load(Game::SceneNames::Splash);
}

/// Inside a frame, where an error can no longer end the start with its one line for the player.
void StartGameLate()
{
    try {
        StartGame();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Application::Quit();
    }
}

}  // namespace

void StartServices()
{
    Content::DefineTemplates();
    Content::RegisterScenes();
    Content::CreateServices();
    Framework::IO::SaveGame::SetCloud(std::make_unique<Plugins::GooglePlayCloudSave>());
}

void Boot()
{
    // The profile and every setting are in the store: the start waits for it, and says why.
    if (PrefsStore::Get().IsHeld())
        return Content::ShowHeldStore(StartGameLate);
    StartGame();
}

}  // namespace Thalor::App
