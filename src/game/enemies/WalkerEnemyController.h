#pragma once

#include "framework/core/math/LerpSmoothing.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Framework {
class AnimatorRagdoller;
}

namespace Thalor::Game {

class AIWalker;
class CharacterThrowMove;
class WalkerEnemyAnimatorManager;

/// Base of the enemies that walk. It runs their behaviour tree, ends the walk near the player, turns them to face the
/// player while they stand, and lets explosions throw them.
class WalkerEnemyController : public EnemyController {
public:
    float AttackInterval = 3;           ///< Seconds.
    bool ThrowByExplosion = true;       ///< Needs a ragdoll, a CharacterThrowMove and the tree's state "GetUp".
    bool ThrowBackByExplosion = false;  ///< It always flies backwards, facing the blast.
    float TargetStopDistance = 0;       ///< Metres from the player. It must lie outside the ring of attack points.
    float RotationSpeed = 5;
    int DeadTypes = 12;  ///< How many death animations it has.

    // On the same object; found at creation. The ragdoll may be missing.
    Ref<AIWalker> Walker;
    Ref<Framework::AnimatorRagdoller> Ragdoller;
    Ref<WalkerEnemyAnimatorManager> AnimatorManager;

    float DistanceToPlayer() const override;
    void Initialize(const Ref<AIPath>& path) override;

    virtual int GetDieType() const;
    /// What the animator's Speed is while it walks.
    virtual float Speed() const { return 2; }
    /// Ends the ragdoll of a living enemy.
    virtual void StandUp();
    virtual void PauseWalk();
    /// Starts a new walk towards the player when none is under way.
    virtual void ResumeWalk();

    void MakePathToEnemy();
    void MakePathToStart();
    void StayIdle();

protected:
    void GetReferences() override;
    void Update() override;
    void Events_Die(Object* sender) override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;

    /// Puts the tree of a living enemy into this state the first time that it finds the player dead.
    void LeaveDeadPlayer(std::string_view state);
    bool IsLeaving() const { return m_Back; }
    void DisableRootMotion();

private:
    void Throw(const Framework::HitEventArgs& args, bool dead);
    void FacePlayer();

    Framework::LerpSmoothingAngle m_FaceAngle;
    Ref<CharacterThrowMove> m_ThrowMove;
    bool m_DisableRotation = false;
    bool m_IsThrowed = false;
    bool m_Back = false;
};

}  // namespace Thalor::Game
