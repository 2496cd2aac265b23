#pragma once

#include "framework/core/time/TimeWatch.h"
#include "game/enemies/WalkerBehavior.h"
#include "game/enemies/WalkerEnemyController.h"

namespace Thalor::Game {

class HyenaAnimatorManager;

/// Runs in and bites. Some jump aside when they are shot on the way.
class HyenaController : public WalkerEnemyController {
public:
    static constexpr int AttackTypes = 3;

    float DodgeDuration = 1;  ///< Seconds.
    bool CanDodge = false;
    bool IsHitted = false;  ///< A bullet of the player's has struck it since the tree last looked.

    void StandUp() override;
    /// Bites.
    void Hit();
    void StopWalk();
    void Dodge();

protected:
    void Start() override;
    void Update() override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;

private:
    Ref<HyenaAnimatorManager> m_HyenaAnimatorManager;
};

class HyenaBehavior : public WalkerBehavior {
public:
    const Ref<HyenaController> Hyena;

    explicit HyenaBehavior(HyenaController& hyena) : WalkerBehavior(hyena), Hyena(hyena) {}

protected:
    StateList CreateTree(TreeBuilder& tree) override;

private:
    bool HitByPlayer_Condition();

    Framework::TimeWatch m_HitTW;  ///< Hits are forgotten while it runs.
};

}  // namespace Thalor::Game
