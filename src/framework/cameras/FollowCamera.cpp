/*
 * Moves a chase camera by easing its heading and height towards the target's, while the distance
 * seen from above stays fixed.
 */
#include "framework/cameras/FollowCamera.h"

#include "framework/core/Global.h"

namespace Thalor::Framework {

void FollowCamera::LateUpdate()
{
    if (Global::IsGamePaused || !Target)
        return;

    Transform& camera = GetTransform();
    const Vector3 target = Target->Position();
    // With a damping of 3 and a step of 0.02 s, 6% of the remaining angle is covered.
    const float yaw = Math::LerpAngle(camera.EulerAngles().y, Target->EulerAngles().y, RotationDamping * Time::Delta());

    Vector3 position = target - Math::Euler(0, yaw, 0) * Axis::Forward * Distance;
    position.y = Math::Lerp(camera.Position().y, target.y + Height, HeightDamping * Time::Delta());
    camera.SetPosition(position);
    camera.LookAt(target);
}

}  // namespace Thalor::Framework
