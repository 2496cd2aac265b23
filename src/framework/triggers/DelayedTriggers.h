#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/triggers/Trigger.h"

namespace Thalor::Framework::Sequence {
class Matinee;
}

namespace Thalor::Framework::Triggers {

/// Acts once, a while after the last entry, and never inside the physics step.
class DelayedTrigger : public Trigger {
public:
    float Delay = 0;  ///< Seconds of game time.

protected:
    bool OnEnter(Collider& other) override;
    void Update() override;

    virtual void Act() = 0;

private:
    TimeWatch m_DelayTW;
};

class ActivateTrigger : public DelayedTrigger {
public:
    std::vector<Ref<SceneObject>> Objects;
    bool Active = true;

protected:
    void Act() override;
};

class EnableTrigger : public DelayedTrigger {
public:
    std::vector<Ref<Component>> Behaviours;
    bool Enable = true;

protected:
    void Act() override;
};

class PlayMatineeTrigger : public DelayedTrigger {
public:
    Ref<Sequence::Matinee> Matinee;
    bool Seek = false;  ///< Plays from SeekTime, and not from where the timeline is.
    float SeekTime = 0;

protected:
    void Act() override;
};

}  // namespace Thalor::Framework::Triggers
