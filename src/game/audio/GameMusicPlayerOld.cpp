/*
 * Runs two linked states over the triggers of one AudioController: m_Playing follows whether
 * enemies live, and m_High, looked at only while playing, whether enough of them are near. A
 * trigger is set once, at the change, while its opposite is reset on each pass so that it does not
 * linger.
 */
#include "game/audio/GameMusicPlayerOld.h"

#include "framework/audio/AudioController.h"
#include "game/audio/Playback.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

void GameMusicPlayerOld::OnCreate()
{
    s_Instance = this;
    m_Audio = GetObject().Get<Framework::Audio::AudioController>();
}

void GameMusicPlayerOld::Play()
{
    Playback::Begin(m_Audio);
    Playback::Reset(m_Audio, Playback::Low);
    Playback::Reset(m_Audio, Playback::High);
}

void GameMusicPlayerOld::Stop()
{
    Playback::Finish(m_Audio);
    Playback::Reset(m_Audio, Playback::Low);
    Playback::Reset(m_Audio, Playback::High);
}

void GameMusicPlayerOld::Mute()
{
    Playback::Mute(m_Audio);
}

bool GameMusicPlayerOld::IsHigh() const
{
    const auto isNear = [&](const Ref<Actor>& enemy) { return enemy->DistanceToPlayer() < HighRange; };
    // Two thresholds keep the music from flickering: with 10 and 5, seven near enemies keep the
    // intense music going but do not start it.
    return std::ranges::count_if(ActorManager::AliveEnemies(), isNear) >= (m_High ? LowEnemyCount : HighEnemyCount);
}

void GameMusicPlayerOld::Update()
{
    // The component switches itself off, so setting Auto later also takes enabling it again.
    if (!Auto)
        return SetEnabled(false);
    if (m_IntervalTW.IsOver()) {
        if (ActorManager::EnemyAliveCount() > 0)
            KeepPlaying();
        else
            WindDown();
    }
    if (m_Playing)
        FollowIntensity();
}

void GameMusicPlayerOld::KeepPlaying()
{
    if (!std::exchange(m_Playing, true)) {
        m_IntervalTW.Begin(MinInterval);
        Playback::Set(m_Audio, Playback::Start);
    }
    Playback::Reset(m_Audio, Playback::End);
}

void GameMusicPlayerOld::WindDown()
{
    Playback::Reset(m_Audio, Playback::Start);
    if (!m_Playing)
        return;
    m_IntervalTW.Begin(MinInterval);
    // The first quiet pass only starts the wait, and a later one that finds it over cues the end.
    // With a MinInterval of 2, the music ends after some 4 seconds without enemies.
    if (!m_EndTW.IsEnabled()) {
        m_EndTW.Begin(2 * MinInterval);
    } else if (m_EndTW.IsOver()) {
        m_EndTW.End();
        Playback::Set(m_Audio, Playback::End);
        m_Playing = false;
    }
}

void GameMusicPlayerOld::FollowIntensity()
{
    // Too few alive means too few near, so the distances need not be measured.
    if (ActorManager::EnemyAliveCount() < LowEnemyCount || !IsHigh())
        return CalmDown();
    if (!std::exchange(m_High, true)) {
        m_IntervalTW.Begin(2 * MinInterval);
        Playback::Set(m_Audio, Playback::High);
    }
    Playback::Reset(m_Audio, Playback::Low);
}

void GameMusicPlayerOld::CalmDown()
{
    Playback::Reset(m_Audio, Playback::High);
    // The exchange yields the old state, so Low is cued only on leaving the intense music.
    if (std::exchange(m_High, false)) {
        m_IntervalTW.Begin(MinInterval);
        Playback::Set(m_Audio, Playback::Low);
    }
}

}  // namespace Thalor::Game
