#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/EventManager.h"

namespace Thalor::Framework {

namespace AI {
class BehaviorTree;
}
class Health;
class Spawner;

/// Base of every actor. It is registered with the controller managers from its Start until it is destroyed, also while
/// it waits in a pool. Its spawner hears of its end once: at the first of death, return to the pool and destruction.
class Controller : public DynamicBehaviour {
public:
    /// Null until a subclass sets it.
    virtual std::shared_ptr<AI::BehaviorTree> Behavior() const { return m_Behavior; }
    /// On the same object; may be empty.
    const Ref<Health>& GetHealth() const { return m_Health; }
    /// The spawner that released the object, until it has been told of its end.
    const Ref<Spawner>& GetSpawner() const { return m_Spawner; }

    void DestroySelf() override;

protected:
    Controller() = default;

    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void OnDestroy() override;

    /// Resets the tree that it replaces.
    void SetBehavior(std::shared_ptr<AI::BehaviorTree> behavior);

    /// Runs when the spawner is set, and again when it is cleared.
    virtual void OnSpawned() {}
    virtual void Events_Die(Object* sender);
    virtual void Events_Hit(Object* /*sender*/, HitEventArgs& /*args*/) {}
    virtual void Events_Cached(Object* sender, const CacheEventArgs& args);

private:
    friend class Spawner;

    void SetSpawner(Spawner* spawner);
    void NotifySpawner();

    std::shared_ptr<AI::BehaviorTree> m_Behavior;
    Ref<Health> m_Health;
    Ref<Spawner> m_Spawner;
};

}  // namespace Thalor::Framework
