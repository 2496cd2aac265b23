#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Modules {

/// Holds another component of its object off for a moment each time the object is switched on.
class DelayedSwitch : public DynamicBehaviour {
public:
    float Delay = 0.05f;  ///< Seconds.

    /// Switches the other component off, and starts the delay anew.
    void Reschedule();

protected:
    explicit DelayedSwitch(bool useRealTime) : m_UseRealTime(useRealTime) {}

    void OnEnable() override;
    void Update() override;

    Ref<Component> m_Switched;

private:
    TimeWatch m_StartTW;
    bool m_UseRealTime;
};

/// Delays the collider, in game time.
class DelayCollider : public DelayedSwitch {
public:
    DelayCollider() : DelayedSwitch(false) {}

protected:
    void GetReferences() override;
};

/// Delays the renderer, in real time.
class DelayRender : public DelayedSwitch {
public:
    DelayRender() : DelayedSwitch(true) {}

protected:
    void GetReferences() override;
};

}  // namespace Thalor::Framework::Modules
