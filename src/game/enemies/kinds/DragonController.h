#pragma once

#include "framework/core/time/TimeWatch.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/FlyingEnemyController.h"

namespace Thalor::Game {

class DragonAnimatorManager;
class EnemySound;

/// Circles the world's origin, swoops in along one of the four axes, hovers and breathes fire. Enough damage breaks
/// the attack off. Killed, it sinks and limps away.
class DragonController : public FlyingEnemyController {
public:
    static constexpr int RingPoints = 48;

    float MinFlyDuration = 5;  ///< Seconds on the ring between attacks.
    float MaxFlyDuration = 12;
    float FlyRadius = 70;
    float FlyHeight = 20;
    float AttackDistance = 20;  ///< Metres from the origin, as seen from above.
    float BarrelChance = 0.5f;  ///< Every two seconds of a flight.
    float AttackCancelDamage = 100;
    float AttackWait = 2;           ///< Seconds of hovering before the fire.
    bool CounterClockwise = false;  ///< Lets half of its flights go that way.
    bool IsAttacking = false;

    /// The ring at radius 1, from +z towards +x.
    static const std::vector<Vector3>& CirclePath();

    void Initialize(const Ref<AIPath>& path) override;

    /// Joins the ring at the next point.
    void PickDestOnCircle();
    /// Starts the time of a flight.
    void FlyArround();
    bool IsFlyArround() const { return m_FlyTW.IsEnabledButNotOver(); }
    float FlyTimeLeft() const { return m_FlyTW.TimeLeft(); }
    void BarrelRoll();

    /// Chooses where it leaves the ring, a quarter or two ahead.
    void PickAttackPoint();
    /// The damage that breaks the attack counts from here.
    void PrepareAttack();
    void Attack();
    /// For the animator, when it leaves the attack.
    void FinishAttack();

    void StopFly();
    void GoAway();

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void Events_Die(Object* sender) override;

private:
    int NearestRingPoint() const;

    int m_PathOffset = 0;  ///< Ring points that the next flight skips.
    float m_HealthOnAttack = 0;
    bool m_AttackCanceled = false;
    float m_SavedFlySpeed = 0;
    Ref<DragonAnimatorManager> m_AnimatorManager;
    Ref<EnemySound> m_Sound;
    Framework::TimeWatch m_FlyTW;
};

class DragonBehavior : public EnemyBehavior {
public:
    struct StateNames {
        static constexpr std::string_view FlyOnCircle = "FlyOnCircle";
        static constexpr std::string_view Attack = "Attack";
        static constexpr std::string_view FarAway = "FarAway";
        static constexpr std::string_view Idle = FlyingEnemyController::IdleState;
    };

    const Ref<DragonController> Dragon;

    explicit DragonBehavior(DragonController& dragon) : Dragon(dragon) {}

    std::string_view DefaultState() const override { return StateNames::FlyOnCircle; }

protected:
    StateList CreateTree(TreeBuilder& tree) override;

private:
    Placement Circle(TreeBuilder& tree);
    Placement Swoop(TreeBuilder& tree);
    Placement Flee(TreeBuilder& tree);
    void Fly_Begin();
    bool KeepFlying();

    Framework::TimeWatch m_BarrelRollTW;
};

}  // namespace Thalor::Game
