/*
 * Puts static calls in front of two single instances, which do nothing until OnCreate has
 * registered them. Head shots are held back by a timer, the attack call by its source still
 * playing.
 */
#include "game/audio/GameSounds.h"

#include "game/audio/Playback.h"

namespace Thalor::Game {

using Framework::SoundCategory;

void GameSounds::OnCreate()
{
    s_Instance = this;
    m_Audio = GetObject().Get<AudioSource>();
}

void GameSounds::PlayHeadShot()
{
    constexpr float HeadShotInterval = 1;
    // Without an instance the timer is not started either.
    if (!s_Instance || !s_HeadShotTW->IsOver())
        return;
    s_HeadShotTW->Begin(HeadShotInterval);
    Playback::PlayAny(s_Instance->m_Audio, s_Instance->HeadShot, SoundCategory::FX);
}

void AttackSoundManager::OnCreate()
{
    s_Instance = this;
    m_Audio = GetObject().Get<AudioSource>();
}

void AttackSoundManager::Play(Vector3 /*position*/)
{
    if (s_Instance && s_Instance->m_Audio && !s_Instance->m_Audio->IsPlaying())
        Playback::PlayAny(s_Instance->m_Audio, s_Instance->Clips, SoundCategory::Voice);
}

}  // namespace Thalor::Game
