#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

class EnemySound;
class OrcAnimatorManager;

/// Flies straight to a spot near the player, hovers there and shoots. Killed, it drops to the ground.
class OrcController : public EnemyController {
public:
    float FlySpeed = 3;          ///< Metres per second.
    float AttackDistance = 10;   ///< Metres from the player at which it hovers, give or take three.
    float AttackInterval = 2;    ///< Seconds between shots, give or take one.
    float Height = 8;            ///< In the world.
    float HeightSpeed = 0.4f;    ///< The rate at which FlyHeight is played.
    float RepositionFactor = 0;  ///< The chance of moving to another spot after a shot.
    AnimationCurve FlyHeight;    ///< Added to Height, in a loop.
    Ref<Framework::Weapons::Weapon> Weapon;
    std::vector<Ref<Template>> Explosions;  ///< With violence on, the fallen body bursts in one of these.

    void Initialize(const Ref<AIPath>& path) override;

    /// By way of `start`, to a new spot.
    void CreatePathToEnemy(Vector3 start);
    void UpdateRotation();
    bool IsReachedTarget() const;
    float DistaceToStart() const;
    /// The height at which it wants to fly now.
    float GetHight() const { return Height + FlyHeight.Evaluate(m_Timer); }

    /// Starts the attack animation, whose event calls Shoot.
    void StartShoot();
    void Shoot();

    void SetFlyDown();
    /// Ends the fall.
    void Explode();
    void SetDead();
    /// Turns it home.
    void Back() { m_Back = true; }
    /// Removes it in its next frame.
    void SelfKill() { m_SelfKill = true; }

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void Events_Die(Object* sender) override;
    void Expose(Exposed& members) override;

private:
    struct Route {
        Vector3 Via;
        Vector3 Hover;
        bool IsPastVia = false;
    };

    void Fly();

    Ref<OrcAnimatorManager> m_AnimatorManager;
    Ref<EnemySound> m_Sound;
    std::optional<Route> m_PathToEnemy;
    Vector3 m_StartPosition;
    float m_Timer = 0;
    bool m_Falling = false;
    bool m_Back = false;
    bool m_SelfKill = false;
};

class OrcBehavior : public EnemyBehavior {
public:
    struct StateNames {
        static constexpr std::string_view Fly = "Fly";
        static constexpr std::string_view Attack = "Attack";
        static constexpr std::string_view Dead = "Dead";
        static constexpr std::string_view BackToStart = "BackToStart";
    };

    const Ref<OrcController> Orc;

    explicit OrcBehavior(OrcController& orc) : Orc(orc) {}

    std::string_view DefaultState() const override { return StateNames::Fly; }

protected:
    StateList CreateTree(TreeBuilder& tree) override;

private:
    Placement KeepShooting(TreeBuilder& tree);
    Placement Fall(TreeBuilder& tree);
    Placement GoHome(TreeBuilder& tree);
    void FlyDown_Begin();
    Framework::AI::BehaviorResult FlyDown_Action();

    float m_DeadHeight = 0;
};

}  // namespace Thalor::Game
