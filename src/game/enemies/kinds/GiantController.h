#pragma once

#include "framework/core/time/TimeWatch.h"
#include "game/enemies/WalkerBehavior.h"
#include "game/enemies/WalkerEnemyController.h"

namespace Thalor::Game {

class GiantAnimatorManager;

/// A slow, heavy striker that explosions only stagger: keep ThrowByExplosion off. Each time it loses another share of
/// its health it flies into a rage and runs, until the animator ends that.
class GiantController : public WalkerEnemyController {
public:
    static constexpr int AttackTypes = 4;

    float AngryHealthPercent = 1;  ///< The share of its health between two rages; at 1 it has none.
    float WalkSpeed = 0.1f;        ///< Metres per second, after a rage
    float RunSpeed = 6;            ///< and during one.
    bool IsHitAnimation = false;

    float Speed() const override { return m_Angry ? 3 : WalkerEnemyController::Speed(); }
    /// Whether an explosion has just struck it.
    bool IsHitted() const { return m_HitTW.IsEnabledButNotOver(); }

    void Attack();
    /// Staggers.
    void Hit();
    void EndHitAnimation() { IsHitAnimation = false; }
    void CheckAngry();
    void ResetAngry();

protected:
    void Start() override;
    void Update() override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;

private:
    float HealthPerRage() const;

    Ref<GiantAnimatorManager> m_GiantAnimatorManager;
    Framework::TimeWatch m_HitTW;
    float m_AngryHealthThreshold = 0;
    bool m_Angry = false;
};

class GiantBehavior : public WalkerBehavior {
public:
    const Ref<GiantController> Giant;

    explicit GiantBehavior(GiantController& giant) : WalkerBehavior(giant), Giant(giant) {}

protected:
    StateList CreateTree(TreeBuilder& tree) override;
    /// Only waits for the walk to end: nothing ever throws a giant, so it has nothing to get up from.
    Action& Walk(TreeBuilder& tree, std::string name) override;

private:
    bool IsBackAtStart();
};

}  // namespace Thalor::Game
