/*
 * Waits in a task for Delay seconds, then raises Events once.
 */
#include "framework/modules/StartupDelay.h"

namespace Thalor::Framework::Modules {

Coroutine StartupDelay::RaiseAfterDelay()
{
    co_await WaitSeconds(Delay);
    Events.Raise();
}

}  // namespace Thalor::Framework::Modules
