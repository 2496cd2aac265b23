#pragma once

#include "framework/core/EventManager.h"

namespace Thalor::Framework {

/// A hit zone: it passes the hits on its own object on to a body, scaled and marked with a bone.
/// Its object needs an EventManager too.
class HealthCollider : public StaticBehaviour {
public:
    Ref<EventManager> Health;  ///< The body's hub.
    float Factor = 1;
    HitBone Bone = HitBone::Hips;

protected:
    void HookEvents() override;
    void UnhookEvents() override;

    virtual void Events_Hit(Object* sender, HitEventArgs& args);

private:
    HitEventArgs m_Args;
};

}  // namespace Thalor::Framework
