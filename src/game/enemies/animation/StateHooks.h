#pragma once

#include "engine/animation/Animator.h"

namespace Thalor::Game {

class Actor;
class AIWalker;
class BoneOffset;
class DragonController;
class EnemyBulletHit;
class GiantController;
class WizardController;

/// A state hook that talks to one component on the animator's object, and does nothing while that is missing.
template <class Target>
class ComponentHook : public StateHook {
protected:
    Target* Find(const Animator& animator)
    {
        if (!m_Target)
            m_Target = animator.GetObject().Get<Target>();
        return m_Target.Get();
    }

private:
    Ref<Target> m_Target;
};

/// Lets the agent move in this state, or holds it. Every state of a walker's body needs one.
class WalkerState : public ComponentHook<AIWalker> {
public:
    bool Move;

    explicit WalkerState(bool move) : Move(move) {}
    void OnEnter(Animator& animator, const AnimatorStateInfo&, int) override;
};

/// Turns an archer's aiming offset on or off.
class ArcherAimBehaviour : public ComponentHook<BoneOffset> {
public:
    bool Enable;

    explicit ArcherAimBehaviour(bool enable) : Enable(enable) {}
    void OnEnter(Animator& animator, const AnimatorStateInfo&, int) override;
};

// A behaviour tree waits for each of the following, so they come however the state is left.

class DragonFinishAttack : public ComponentHook<DragonController> {
public:
    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

class EndBulletHit : public ComponentHook<EnemyBulletHit> {
public:
    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

class GiantEndHit : public ComponentHook<GiantController> {
public:
    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

class ResetGAngry : public ComponentHook<GiantController> {
public:
    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

/// Stands in for the clip's own last event when a cast is cut short.
class WizardEndCast : public ComponentHook<WizardController> {
public:
    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

/// Base for hooks that need the animated actor.
class RefBehaviour : public ComponentHook<Actor> {
protected:
    /// Null when the object has none.
    Actor* CheckActor(const Animator& animator);
};

}  // namespace Thalor::Game
