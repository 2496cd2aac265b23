/*
 * Connects an actor to its object's events, the global registry, its behavior tree and its
 * spawner. Death, return to the pool, DestroySelf and OnDestroy all lead to NotifySpawner, which
 * forgets the spawner as it reports, so the later ones find nothing to tell. Handlers added in
 * HookEvents are removed one for one in UnhookEvents.
 */
#include "framework/core/Controller.h"

#include "framework/ai/BehaviorTree.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/spawning/Spawner.h"

namespace Thalor::Framework {

void Controller::DestroySelf()
{
    NotifySpawner();
    DynamicBehaviour::DestroySelf();
}

void Controller::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Health = GetObject().Get<Health>();
}

void Controller::HookEvents()
{
    DynamicBehaviour::HookEvents();
    if (!Events())
        return;
    Events()->Die.Add(this, &Controller::Events_Die);
    Events()->Hit.Add(this, &Controller::Events_Hit);
    Events()->Cached.Add(this, &Controller::Events_Cached);
}

void Controller::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    if (!Events())
        return;
    Events()->Die.Remove(this, &Controller::Events_Die);
    Events()->Hit.Remove(this, &Controller::Events_Hit);
    Events()->Cached.Remove(this, &Controller::Events_Cached);
}

void Controller::Start()
{
    Global::Register(*this);
}

void Controller::OnDestroy()
{
    NotifySpawner();
    Global::UnRegister(*this);
    DynamicBehaviour::OnDestroy();
}

void Controller::SetBehavior(std::shared_ptr<AI::BehaviorTree> behavior)
{
    // Setting the tree that is already in place resets it as well.
    if (m_Behavior)
        m_Behavior->Reset();
    m_Behavior = std::move(behavior);
}

void Controller::Events_Die(Object*)
{
    NotifySpawner();
}

void Controller::Events_Cached(Object*, const CacheEventArgs&)
{
    // Does nothing for an object that has no spawner set, such as one reported already by its
    // death.
    NotifySpawner();
}

void Controller::SetSpawner(Spawner* spawner)
{
    // Stored before OnSpawned runs, so an override can read it through GetSpawner().
    m_Spawner = spawner;
    OnSpawned();
}

void Controller::NotifySpawner()
{
    // Cleared first: the spawner's listeners may return this object to its pool, which comes back here.
    if (const Ref<Spawner> spawner = std::exchange(m_Spawner, nullptr)) {
        spawner->NotifySpawnedObjectIsDead(GetObject());
        OnSpawned();
    }
}

}  // namespace Thalor::Framework
