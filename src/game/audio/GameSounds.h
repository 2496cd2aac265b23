#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// The battle's sounds that belong to no actor, on the audio source of its object.
class GameSounds : public Component {
public:
    AudioClips HeadShot;

    /// At most once a second.
    static void PlayHeadShot();

protected:
    void OnCreate() override;

private:
    static inline Ref<GameSounds> s_Instance;
    static inline RunWide<Framework::TimeWatch> s_HeadShotTW;
    Ref<AudioSource> m_Audio;
};

/// The call that announces a sub-attack, on the audio source of its object.
class AttackSoundManager : public Component {
public:
    AudioClips Clips;

    /// Dropped while an earlier call sounds. It is heard the same wherever the attack comes from.
    static void Play(Vector3 position);

protected:
    void OnCreate() override;

private:
    static inline Ref<AttackSoundManager> s_Instance;
    Ref<AudioSource> m_Audio;
};

/// Marks an object that listens to the big shot.
class ShootBigListener : public Component {};

}  // namespace Thalor::Game
