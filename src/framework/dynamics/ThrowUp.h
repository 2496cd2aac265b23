#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Dynamics {

/// Throws its object straight up whenever it is enabled, and disables itself when the object is down again.
class ThrowUp : public DynamicBehaviour {
public:
    float Gravity = 10;
    float Force = 5;             ///< The speed it starts with.
    bool SimulateOnDie = false;  ///< The object's death throws it too.

    /// A throw that interrupts another lands where that one would have.
    void Go();

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void OnEnable() override;
    void Update() override;
    void Expose(Exposed& members) override;

    virtual void Events_Die(Object* sender);

private:
    float m_ElapsedTime = 0;
    std::optional<float> m_HeightOnExplosion;  ///< Taken in the throw's first frame, when the object has been placed.
};

}  // namespace Thalor::Framework::Dynamics
