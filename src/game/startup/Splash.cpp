/*
 * Reads the profile's print flag once at start and gives each listed splash screen the same
 * target.
 */
#include "game/startup/Splash.h"

#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

void Splash::Start()
{
    const bool hasSeenIntro = SaveGame::MyInstance()->GetProfile().FingerPrint;
    for (const auto& splash : Splashes)
        splash->SceneToLoad = hasSeenIntro ? SceneNames::InitGame : SceneNames::Intro;
}

}  // namespace Thalor::Game
