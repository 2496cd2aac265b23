/*
 * Creates the animator parameters of two flying enemies and keeps references through which other
 * code sets them. The references are empty until CreateParameters has run, and the strings must
 * match the parameter names in the animator.
 */
#pragma once

#include "framework/animation/AnimatorManager.h"

namespace Thalor::Game {

class DragonAnimatorManager : public Framework::AnimatorManager {
public:
    Ref<Framework::BooleanParameter> Fly;    ///< Off, it hovers.
    Ref<Framework::TriggerParameter> Break;  ///< Damage has cut its attack short.
    Ref<Framework::TriggerParameter> Attack;
    Ref<Framework::TriggerParameter> BarrelRoll;

protected:
    void CreateParameters() override
    {
        Fly = CreateBooleanParameter("Fly");
        Break = CreateTriggerParameter("Break");
        Attack = CreateTriggerParameter("Attack");
        BarrelRoll = CreateTriggerParameter("BarrelRoll");
    }
};

// Dying takes two steps: Fly goes off for the fall, and Dead is set on reaching the ground.
class OrcAnimatorManager : public Framework::AnimatorManager {
public:
    Ref<Framework::BooleanParameter> Fly;  ///< Off, it falls.
    Ref<Framework::TriggerParameter> Attack;
    Ref<Framework::TriggerParameter> Dead;  ///< It has hit the ground.

protected:
    void CreateParameters() override
    {
        Fly = CreateBooleanParameter("Fly");
        Attack = CreateTriggerParameter("Attack");
        Dead = CreateTriggerParameter("Dead");
    }
};

}  // namespace Thalor::Game
