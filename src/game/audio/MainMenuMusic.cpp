/*
 * Loads the theme that InfernalSelected names, starts it after a second and lets the scene
 * loader's notice of a load or quit end it.
 */
#include "game/audio/MainMenuMusic.h"

#include "framework/core/scenes/SceneLoadManager.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/audio/Playback.h"

namespace Thalor::Game {

void MainMenuMusic::OnCreate()
{
    s_Instance = this;
    m_Audio = Playback::LoadMusic(GameMusicPlayer::InfernalSelected ? EnAdress : FaAdress);
}

void MainMenuMusic::Start()
{
    StartTask(PlayAfterPause());
}

Coroutine MainMenuMusic::PlayAfterPause()
{
    co_await WaitSeconds(1);
    Playback::Set(m_Audio, Playback::Start);
    // Hooked only after Start is cued, so the loader cannot cue End ahead of it.
    if (const auto loader = Framework::SceneLoadManager::Instance()) {
        loader->PrepareLoadScene.Add(this, &MainMenuMusic::End);
        loader->PrepareQuit.Add(this, &MainMenuMusic::End);
    }
}

void MainMenuMusic::End()
{
    Playback::Set(m_Audio, Playback::End);
}

}  // namespace Thalor::Game
