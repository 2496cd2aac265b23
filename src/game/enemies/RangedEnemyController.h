#pragma once

#include "framework/core/time/TimeWatch.h"
#include "game/enemies/WalkerBehavior.h"
#include "game/enemies/WalkerEnemyController.h"

namespace Thalor::Game {

/// Base of the walkers that shoot: they stop to fire on the way in, each time a step nearer.
class RangedEnemyController : public WalkerEnemyController {
public:
    float StartFireDistance = 40;  ///< Metres from the player at which it first stops.
    float FireStepDistance = 10;   ///< It comes 70 to 100 % of this nearer between shots.
    float FireDistance = 0;        ///< Where it will stop next.

    /// Takes the next step off FireDistance, down to TargetStopDistance.
    void GetNear();

protected:
    void Start() override;
    void Update() override;
    void Events_Die(Object* sender) override;

    /// Sends it to a random spot at its stop distance from the player, if there is ground below that.
    void CirclePlayer();
};

class RangedEnemyBehavior : public WalkerBehavior {
protected:
    explicit RangedEnemyBehavior(RangedEnemyController& enemy) : WalkerBehavior(enemy), m_Shooter(enemy) {}

    /// By anyone, within the last half second.
    bool WasJustHurt() const;
    Framework::AI::Condition& IsInAttackRange(TreeBuilder& tree);
    /// Calls `begin`, and runs for half a second and then for as long as the enemy still flinches.
    Action& ActHit(TreeBuilder& tree, std::function<void()> begin);

private:
    bool IsFlinching() const;

    Ref<RangedEnemyController> m_Shooter;
    Framework::TimeWatch m_HitTW;
};

}  // namespace Thalor::Game
