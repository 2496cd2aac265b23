/*
 * Turns a moment in an object's life, its death or its being enabled, into a camera shake at its
 * position. The subclasses differ only in the moment at which they call RaiseShake.
 */
#include "framework/modules/ShakeSource.h"

#include "framework/cameras/CameraShake.h"
#include "framework/core/EventManager.h"

namespace Thalor::Framework::Modules {

void ShakeSource::OnCreate()
{
    StaticBehaviour::OnCreate();
    // Shake is a public pointer that may have been cleared.
    if (Shake)
        Shake->Validate();
}

void ShakeSource::RaiseShake()
{
    CameraShake::RaiseShakeAll(this, Shake, GetTransform().Position());
}

void ShakeOnDie::HookEvents()
{
    ShakeSource::HookEvents();
    if (Events())
        Events()->Die.Add(this, &ShakeOnDie::Events_Die);
}

void ShakeOnDie::UnhookEvents()
{
    ShakeSource::UnhookEvents();
    if (Events())
        Events()->Die.Remove(this, &ShakeOnDie::Events_Die);
}

void ShakeOnDie::Events_Die(Object*)
{
    RaiseShake();
}

void ShakeOnEnable::OnEnable()
{
    ShakeSource::OnEnable();
    RaiseShake();
}

}  // namespace Thalor::Framework::Modules
