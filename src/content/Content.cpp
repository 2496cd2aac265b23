/*
 * Defines templates, registers scenes and creates the lasting services, in the order in which
 * StartServices calls the three steps. Templates come first, so that they exist when the
 * catalogue, which names them by resource path, is built. Scenes are handed over as build
 * functions under their names, and the splash is loaded only after all three steps, so it finds
 * the services in place.
 */
#include "content/Content.h"

#include "content/audio/Music.h"
#include "content/battle/Attack.h"
#include "content/battle/Logic.h"
#include "content/catalogue/Catalogue.h"
#include "content/enemies/Enemies.h"
#include "content/menus/MainMenu.h"
#include "content/menus/Showroom.h"
#include "content/services/Ads.h"
#include "content/services/GamesServices.h"
#include "content/services/Online.h"
#include "content/services/StoreNotice.h"
#include "content/startup/EnemyPreview.h"
#include "content/startup/Splash.h"
#include "content/startup/StartupScenes.h"
#include "content/ui/Controls.h"
#include "content/weapons/BattleWeapons.h"
#include "content/world/Battlefield.h"
#include "content/world/LayerMatrix.h"
#include "engine/scene/Scene.h"
#include "framework/audio/PitchController.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/core/time/UniversalTime.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Content {

using namespace Framework;

void DefineTemplates()
{
    DefineMusic();

    // Enemies
    DefineEnemyTemplates();

    // Weapons
    DefineBattleWeapons();
    DefineMenuWeapons();
}

void RegisterScenes()
{
    // Start-up
    Scenes::Register(Game::SceneNames::Splash, BuildSplash);
    Scenes::Register(Game::SceneNames::Intro, BuildIntro);
    Scenes::Register(Game::SceneNames::InitGame, BuildInitGame);
    Scenes::Register(Game::SceneNames::EnemyPreview, BuildEnemyPreview);
    Scenes::Register(Game::SceneNames::Loading, BuildLoading);

    // Menus
    Scenes::Register(Game::SceneNames::MainMenu, BuildMainMenu);

    // Battle
    CheckAttackTuning();
    RegisterBattlefields();
    Scenes::Register(Game::SceneNames::Logic, BuildLogic);
}

void CreateServices()
{
    CreateLogger();
    // The result is dropped: the call is made so that the instance exists before the objects
    // below.
    Localization::Instance();
    ApplyLayerMatrix();

    SceneObject::Create("Global", [](SceneObject& global) {
        global.Add<Game::GlobalSettings>();
        global.Add<Audio::PitchController>();
        global.Add<SlowMotionController>();
    });
    SceneObject::Create("Clock").Add<UniversalTime>();
    SceneObject::Create("ButtonSounds", Kit::BuildButtonSounds);
    SceneObject::Create("Database", BuildCatalogue);
    // The game's own component. Framework::IO::SaveGame is another class, and StartServices gives
    // it the cloud only after this function has returned.
    SceneObject::Create("SaveGame").Add<Game::SaveGame>();
    CreateStoreNotice();

    // The outside world
    CreateGamesServices();
    // The services for the outside world follow the clock, the catalogue and the saved game, so
    // these are already there for them.
    CreateAdServices();
    CreateOnlineServices();
}

}  // namespace Thalor::Content
