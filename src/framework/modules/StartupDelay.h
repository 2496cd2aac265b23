#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// Raises an event once, a while after its first frame.
class StartupDelay : public Component {
public:
    float Delay = 1;  ///< Seconds of game time.
    Event<> Events;

protected:
    void Start() override { StartTask(RaiseAfterDelay()); }

private:
    Coroutine RaiseAfterDelay();
};

}  // namespace Thalor::Framework::Modules
