#pragma once

#include "engine/animation/Animator.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Raises the flag "In" of its object's animator after a delay.
class InDelay : public Component {
public:
    static inline const AnimationId InId{"In"};

    float Speed = 2;  ///< Of the animator.
    float Delay = 0;  ///< Seconds of game time.

protected:
    void OnCreate() override;
    void Start() override { m_InTW.Begin(Delay); }
    void Update() override;

private:
    Ref<Animator> m_Animator;
    Framework::TimeWatch m_InTW;
};

}  // namespace Thalor::Game
