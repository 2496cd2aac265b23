#pragma once

#include "framework/animation/AnimatorManager.h"

namespace Thalor::Game {

/// The animator parameters of the player's first-person arms.
class ArmsAnimatorManager : public Framework::AnimatorManager {
public:
    Ref<Framework::BooleanParameter> Dead;
    Ref<Framework::BooleanParameter> Run;
    Ref<Framework::IntegerParameter> In;  ///< 0 out of sight, 1 on the grips, 2 with a hand on the crank.

protected:
    void CreateParameters() override
    {
        AnimatorManager::CreateParameters();
        Dead = CreateBooleanParameter("Dead");
        Run = CreateBooleanParameter("Run");
        In = CreateIntegerParameter("In");
    }
};

}  // namespace Thalor::Game
