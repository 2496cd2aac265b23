#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Game {

/// Another way to drive the battle's music: the AudioController on the same object plays while enemies live, and turns
/// intense while many are near. Its triggers are "Start", "End", "Low" and "High".
class GameMusicPlayerOld : public Component {
public:
    bool Auto = false;        ///< Off, it only answers calls.
    float MinInterval = 2;    ///< Seconds between two changes.
    float HighRange = 25;     ///< Metres from the player within which an enemy is near.
    int HighEnemyCount = 10;  ///< So many near ones start the intense music...
    int LowEnemyCount = 5;    ///< ...and fewer than so many end it.

    static Ref<GameMusicPlayerOld> Instance() { return s_Instance; }

    void Play();
    void Stop();
    void Mute();
    bool IsHigh() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void KeepPlaying();
    void WindDown();
    void FollowIntensity();
    void CalmDown();

    static inline Ref<GameMusicPlayerOld> s_Instance;
    Ref<Framework::Audio::AudioController> m_Audio;
    Framework::TimeWatch m_IntervalTW;
    Framework::TimeWatch m_EndTW;
    bool m_Playing = false;
    bool m_High = false;
};

}  // namespace Thalor::Game
