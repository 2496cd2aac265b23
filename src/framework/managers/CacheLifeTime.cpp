/*
 * Restarts a timer at each activation, so a reused copy gets its full time again, and calls
 * CacheManager::DestroyCache when that is over.
 */
#include "framework/managers/CacheLifeTime.h"

#include "engine/render/Renderer.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Managers {
namespace {

constexpr float VisibilityCheckInterval = 0.5f;

}  // namespace

void CacheLifeTime::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Renderer = GetObject().GetInChildren<Renderer>();
}

void CacheLifeTime::OnEnable()
{
    DynamicBehaviour::OnEnable();
    m_LifeTimeTW.Begin(LifeTime);
}

void CacheLifeTime::Update()
{
    if (!m_LifeTimeTW.IsEnabledAndOver())
        return;
    // An object still seen at 5 seconds is looked at again about half a second later. Without a
    // renderer it goes at once.
    if (CacheInvisible && m_Renderer && m_Renderer->IsVisible())
        m_LifeTimeTW.Begin(VisibilityCheckInterval);
    else
        CacheManager::DestroyCache(GetObject());
}

}  // namespace Thalor::Framework::Managers
