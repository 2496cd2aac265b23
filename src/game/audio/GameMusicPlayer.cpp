/*
 * Draws one theme in Start; each Play then replaces the loaded track with a random one of that
 * theme whose StartWave has been reached. Play needs Start to have run, for until then
 * m_SelectedMusics is empty and nothing loads.
 */
#include "game/audio/GameMusicPlayer.h"

#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "framework/core/Utility.h"
#include "game/audio/Playback.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {

void GameMusicPlayer::OnCreate()
{
    s_Instance = this;
}

void GameMusicPlayer::Start()
{
    InfernalSelected = Random::Value() >= 0.5f;
    // Takes tracks 0 and 1 or 2 and 3; at() throws if Fa is shorter.
    const size_t first = InfernalSelected ? 2 : 0;
    m_SelectedMusics = {Fa.at(first), Fa.at(first + 1)};
}

void GameMusicPlayer::Play()
{
    LoadTrack();
    Playback::Begin(m_Audio);
}

void GameMusicPlayer::Stop()
{
    Playback::Finish(m_Audio);
}

void GameMusicPlayer::Mute()
{
    Playback::Mute(m_Audio);
}

void GameMusicPlayer::LoadTrack()
{
    // The exchange empties m_Audio, so it stays empty when no track fits the wave.
    if (m_Audio)
        std::exchange(m_Audio, nullptr)->GetObject().Destroy();

    const int wave = GameDatabase::Instance()->WaveNumber();
    std::vector<Music> candidates = m_SelectedMusics;
    std::erase_if(candidates, [&](const Music& music) { return music.StartWave > wave; });
    if (!candidates.empty())
        m_Audio = Playback::LoadMusic(candidates[size_t(Framework::Utility::RandomIndex(candidates.size()))].Path);
}

}  // namespace Thalor::Game
