/*
 * Runs the pools listed in Caches: it fills them at creation, trims them by a timer in Update and
 * destroys their copies at the end.
 */
#include "framework/managers/CacheGroup.h"

namespace Thalor::Framework::Managers {

void CacheGroup::OnCreate()
{
    DynamicBehaviour::OnCreate();
    for (CacheObject& entry : Caches)
        if (InitializeOnAwake && entry.Template)
            entry.Initialize(*this);
    // Update does nothing but trim, so it is not needed without a positive interval.
    SetEnabled(CleanInterval > 0);
}

void CacheGroup::Update()
{
    if (!m_CleanTW.IsEnabled()) {
        m_CleanTW.Begin(CleanInterval);
    } else if (m_CleanTW.IsOver()) {
        for (CacheObject& entry : Caches)
            entry.Clean();
        m_CleanTW.End();
    }
}

void CacheGroup::OnDestroy()
{
    for (CacheObject& entry : Caches)
        entry.Destroy();
    DynamicBehaviour::OnDestroy();
}

}  // namespace Thalor::Framework::Managers
