#pragma once

#include "engine/canvas/UiText.h"
#include "framework/core/scenes/Fading.h"
#include "game/battle/hud/HeartPoundingTransform.h"

namespace Thalor::Game {

class EnemyController;

/// The line of praise or blame. Its object has a Fading and a HeartPoundingTransform.
/// The static functions do nothing in a scene without one.
class PlayerText : public Framework::DynamicBehaviour {
public:
    /// The dictionary that holds the lines.
    static constexpr int Dictionary = 1;

    float Duration = 3;  ///< Seconds before a line fades.
    Ref<UiText> Text;

    /// A bullet has hit a living enemy's head.
    static void HeadShot();
    /// Any other hit on a living enemy.
    static void EnemyDamaged();
    /// A big bullet has gone off. Unless it hurts someone, the player is blamed.
    static void BigExploded();

    /// Offers one of the lines. It is dropped while the pause after the last one lasts.
    static void Show(std::span<const std::string_view> keys, int priority, float chance);
    /// Shows this line whatever came before.
    static void Show(std::string_view key);

protected:
    void OnCreate() override;
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

private:
    void GameEvents_EnemyKilled(EnemyController& enemy);

    static inline Ref<PlayerText> s_Instance;
    Framework::TimeWatch m_BigFailedTW;  ///< Waits for a blast to hurt someone.
    Framework::TimeWatch m_BigDelayTW;   ///< Blasts this soon after one that killed are not judged.
    Framework::TimeWatch m_IntervalTW;
    Framework::TimeWatch m_FadeOutTW;
    int m_Priority = 0;
    Ref<Framework::Fading> m_Fading;
    Ref<HeartPoundingTransform> m_HeartPounding;
};

}  // namespace Thalor::Game
