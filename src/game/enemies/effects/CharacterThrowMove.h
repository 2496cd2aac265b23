#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class AnimatorRagdoller;
}

namespace Thalor::Game {

/// Lets a throw's animation begin, and then flings the body as a ragdoll.
class CharacterThrowMove : public Component {
public:
    float MaxThrowForce = 60;  ///< The greatest impulse.
    float ForceFactor = 15;    ///< Impulse for each point of force.
    float Duration = 0.1f;     ///< Seconds of animation.

    void Throw(Vector3 direction, float force);

protected:
    void OnCreate() override;
    void PhysicsUpdate() override;

private:
    Framework::TimeWatch m_TW;
    Ref<Framework::AnimatorRagdoller> m_Ragdoller;
    Vector3 m_Impulse;
};

}  // namespace Thalor::Game
