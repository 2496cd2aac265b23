#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class Rigidbody;
}

namespace Thalor::Framework {

class EventManager;

/// Root of the framework's components. It fixes one life cycle: references are looked up before anything subscribes,
/// and subscriptions are released exactly once. An override of any step here calls the base's.
///
/// Going back to a pool is not a destruction: subscriptions stay, and the next spawn runs only OnEnable.
class StaticBehaviour : public Component {
public:
    /// The event hub on the same object; empty when there is none.
    const Ref<EventManager>& Events() const { return m_Events; }
    /// True once OnDestroy has run.
    bool IsDestroyed() const { return m_IsDestroyed; }

    /// Returns the whole scene object to its pool, or destroys it when it has none.
    virtual void DestroySelf();

protected:
    StaticBehaviour() = default;

    /// Runs GetReferences, then HookEvents.
    void OnCreate() override;
    void OnEnable() override;
    /// Runs UnhookEvents.
    void OnDestroy() override;

    virtual void GetReferences();
    virtual void HookEvents() {}
    /// Also runs on a duplicate single instance, which never hooked anything.
    virtual void UnhookEvents() {}

    Ref<Rigidbody> m_Rigidbody;  ///< On the same object; may be empty.

private:
    Ref<EventManager> m_Events;
    bool m_IsDestroyed = false;
};

}  // namespace Thalor::Framework
