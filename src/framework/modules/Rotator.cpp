/*
 * Adds a turn scaled by the frame's time to the object's rotation.
 */
#include "framework/modules/Rotator.h"

namespace Thalor::Framework::Modules {

void Rotator::Update()
{
    Transform& transform = GetTransform();
    const Quaternion turn = Math::Euler(EulerAngles * Speed * (RealTime ? Time::RealDelta() : Time::Delta()));
    // For world axes the turn is multiplied from the left; normalizing stops rounding errors from
    // building up.
    if (Space == Modules::Space::Self)
        transform.Rotate(turn);
    else
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
}

}  // namespace Thalor::Framework::Modules
