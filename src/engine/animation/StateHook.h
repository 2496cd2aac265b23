#pragma once

#include "engine/animation/AnimationId.h"

namespace Thalor::Engine {

class Animator;

/// A state as one layer of an animator plays it. The default value stands for no state.
struct AnimatorStateInfo {
    AnimationId Name;
    AnimationId FullPath;      ///< Of "Layer.State".
    float NormalizedTime = 0;  ///< In lengths of its clip; runs on past 1.
    float Length = 0;          ///< Seconds.
    bool Loop = false;
};

/// Hears of one state of one animator. Every OnEnter is followed by one OnExit, however the state is left, and both
/// come as the cross-fade starts: the old state's OnExit, then the new one's OnEnter.
class StateHook {
public:
    virtual ~StateHook() = default;

    virtual void OnEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace Thalor::Engine
