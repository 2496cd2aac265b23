#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// The battle's loop: countdown, attack, pause, and round again, until the wave is won or the player falls. It sits
/// disabled until the intro is over. All of its waits are in game time.
class WaveManager : public Component {
public:
    float StartDelay = 3;       ///< Seconds before the first countdown, and before the replayed attack after a revive.
    float WaveInterval = 5;     ///< From the end of one attack to the countdown of the next.
    float ShowResultDelay = 5;  ///< Before the results, and before the offer of a revive.

    static Ref<WaveManager> Instance() { return s_Instance; }

    /// From the end of the wave's last attack until the scene is left.
    bool IsWaveCompleted() const { return m_IsWaveCompleted; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void BeginCountDown();
    void BeginAttack();
    void CheckAttack();
    void EndAttack();
    void ShowResults();
    void ShowContinue();
    void GameEvents_PlayerAlived();

    static inline Ref<WaveManager> s_Instance;
    bool m_IsWaveCompleted = false;
    Framework::TimeWatch m_NextWaveTW;
    Framework::TimeWatch m_AttackTW;
    Framework::TimeWatch m_CheckTW;
    Framework::TimeWatch m_ShowResultTW;
    Framework::TimeWatch m_ShowContinueTW;
    bool m_FirstTime = false;  ///< Set once it has been enabled.
};

}  // namespace Thalor::Game
