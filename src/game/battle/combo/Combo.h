#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Game {

class EnemyController;
class HeartPoundingText;

/// Pays for kills, and more for distant ones. Kills that follow each other within the weapon's interval form a combo,
/// which closes with a bonus. A kill's coins are paid at once and again with that bonus; experience is only totalled
/// here, and reaches the profile on the results screen.
class Combo : public Component {
public:
    Ref<Framework::Fading> CountFading;  ///< Clears as the time for the next kill runs out.
    Ref<HeartPoundingText> CountText;
    Ref<HeartPoundingText> ResultText;

    static Ref<Combo> Instance() { return s_Instance; }

    int32_t TotalKill() const { return m_TotalKill; }
    /// These two count closed combos only.
    int32_t TotalCoins() const { return m_TotalCoins; }
    int64_t TotalXP() const { return m_TotalXP; }
    void ResetTotal();

protected:
    void OnCreate() override { s_Instance = this; }
    void Start() override;
    void Update() override;

private:
    void GameEvents_EnemyKilled(EnemyController& enemy);
    void Close();

    static inline Ref<Combo> s_Instance;
    int32_t m_MaxCombo = 0;
    float m_XPComboStep = 0;
    float m_CointComboStep = 0;
    float m_Interval = 0;
    Framework::TimeWatch m_IntervalTW;

    // The open combo
    int32_t m_XPs = 0;
    int32_t m_Coins = 0;
    int32_t m_Count = 0;

    int32_t m_TotalKill = 0;
    int32_t m_TotalCoins = 0;
    int64_t m_TotalXP = 0;
};

}  // namespace Thalor::Game
