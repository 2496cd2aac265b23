/*
 * Listens for hits on its own object and raises an altered copy on the body's hub, where a Health
 * can take the damage.
 */
#include "framework/core/health/HealthCollider.h"

namespace Thalor::Framework {

void HealthCollider::HookEvents()
{
    StaticBehaviour::HookEvents();
    if (Events())
        Events()->Hit.Add(this, &HealthCollider::Events_Hit);
    else
        Log::Warning("Miss EventManager behaviour for HealthCollider");
}

void HealthCollider::UnhookEvents()
{
    StaticBehaviour::UnhookEvents();
    if (Events())
        Events()->Hit.Remove(this, &HealthCollider::Events_Hit);
}

void HealthCollider::Events_Hit(Object* sender, HitEventArgs& args)
{
    if (!Health)
        return;
    // Works on a copy, so other listeners to this hit still read the unscaled damage. A damage of
    // 20 with a Factor of 2 arrives as 40.
    m_Args.Copy(args);
    m_Args.Damage *= Factor;
    m_Args.Bone = Bone;
    Health->RaiseHit(sender, m_Args);
}

}  // namespace Thalor::Framework
