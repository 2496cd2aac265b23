/*
 * Declares a base that holds the shake settings and raises the shake, and two subclasses that
 * choose when to raise it.
 */
#pragma once

#include "framework/cameras/CameraShakeParams.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Modules {

/// Shakes the cameras from where its object is.
class ShakeSource : public StaticBehaviour {
public:
    // Filled with default settings from the start, and shared, so that several sources can use one
    // set.
    std::shared_ptr<CameraShakeParams> Shake = std::make_shared<CameraShakeParams>();

protected:
    void OnCreate() override;

    void RaiseShake();
};

class ShakeOnDie : public ShakeSource {
protected:
    void HookEvents() override;
    void UnhookEvents() override;

    virtual void Events_Die(Object* sender);
};

class ShakeOnEnable : public ShakeSource {
protected:
    void OnEnable() override;
};

}  // namespace Thalor::Framework::Modules
