#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class Renderer;
}
namespace Thalor::Framework {
class Health;
}

namespace Thalor::Game {

/// Removes a corpse as soon as nobody is looking, within two limits in seconds.
class DestroyBody : public Framework::DynamicBehaviour {
public:
    float MaxTime = 20;
    float MinTime = 3;

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void Update() override;

private:
    void Events_Die();
    bool IsSeen() const;

    std::vector<Ref<Renderer>> m_Renderers;
    Framework::TimeWatch m_TW;
    Ref<Framework::Health> m_Health;
};

}  // namespace Thalor::Game
