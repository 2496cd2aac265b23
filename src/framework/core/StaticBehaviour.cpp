/*
 * Runs the shared life cycle of components, with m_IsDestroyed guarding against a second release.
 */
#include "framework/core/StaticBehaviour.h"

#include "engine/physics/Rigidbody.h"
#include "framework/core/EventManager.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework {

void StaticBehaviour::DestroySelf()
{
    if (!m_IsDestroyed)
        Managers::CacheManager::DestroyCache(GetObject());
}

void StaticBehaviour::OnCreate()
{
    m_IsDestroyed = false;
    GetReferences();
    HookEvents();
}

void StaticBehaviour::OnEnable()
{
    m_IsDestroyed = false;
}

void StaticBehaviour::OnDestroy()
{
    if (m_IsDestroyed)
        return;
    // The flag is set afterwards, so IsDestroyed is still false while an override unhooks.
    UnhookEvents();
    m_IsDestroyed = true;
}

// Runs before HookEvents, whose overrides may need these references.
void StaticBehaviour::GetReferences()
{
    m_Rigidbody = GetObject().Get<Rigidbody>();
    m_Events = GetObject().Get<EventManager>();
}

}  // namespace Thalor::Framework
