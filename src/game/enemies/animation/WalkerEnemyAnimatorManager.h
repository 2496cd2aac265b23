#pragma once

#include "framework/animation/AnimatorManager.h"

namespace Thalor::Game {

/// The animator parameters that every walking enemy has. Like those of its subclasses, they exist from its creation on.
class WalkerEnemyAnimatorManager : public Framework::AnimatorManager {
public:
    Ref<Framework::FloatParameter> Speed;  ///< 0 standing, 2 walking, 3 for a giant in a rage.
    Ref<Framework::TriggerParameter> Attack;
    Ref<Framework::TriggerParameter> Die;
    Ref<Framework::IntegerParameter> DeadType;    ///< From 0.
    Ref<Framework::TriggerParameter> ThrowFront;  ///< By a blast in front of it.
    Ref<Framework::TriggerParameter> ThrowBack;
    Ref<Framework::IntegerParameter> BulletHit;  ///< The flinch to play, from 0; -1 for none.

protected:
    void CreateParameters() override;
};

class ArcherAnimatorManager : public WalkerEnemyAnimatorManager {};

class SoldierAnimatorManager : public WalkerEnemyAnimatorManager {
public:
    Ref<Framework::IntegerParameter> AttackType;  ///< 1 to 4.

protected:
    void CreateParameters() override;
};

class HyenaAnimatorManager : public WalkerEnemyAnimatorManager {
public:
    Ref<Framework::IntegerParameter> AttackType;  ///< 1 to 3.
    Ref<Framework::TriggerParameter> GetUp;       ///< Also set in every frame of a run.
    Ref<Framework::TriggerParameter> Dodge;
    Ref<Framework::IntegerParameter> DodgeDirection;  ///< -1 left, 1 right.

protected:
    void CreateParameters() override;
};

class GiantAnimatorManager : public WalkerEnemyAnimatorManager {
public:
    float WalkSpeed = 1;  ///< The rate of its walk clip; written before its first frame.

    Ref<Framework::IntegerParameter> AttackType;  ///< 1 to 4.
    Ref<Framework::TriggerParameter> Hit;
    Ref<Framework::IntegerParameter> HitType;  ///< 1 or 2.
    Ref<Framework::TriggerParameter> Angry;

protected:
    void CreateParameters() override;
    void Start() override;

private:
    Ref<Framework::FloatParameter> m_WalkSpeed;
};

class WizardAnimatorManager : public WalkerEnemyAnimatorManager {
public:
    int FireType = 1;  ///< Its way of casting; written at creation.

protected:
    void CreateParameters() override;
};

}  // namespace Thalor::Game
