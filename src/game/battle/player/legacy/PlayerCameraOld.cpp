/*
 * Sets the angles, zoom and height offset that IsoCamera holds, either along the target or from
 * the gun's local angles, and then runs the base class's own late update.
 */
#include "game/battle/player/legacy/PlayerCameraOld.h"

#include "framework/core/math/MathHelper.h"

namespace Thalor::Game {

using Framework::MathHelper::ClampAngle180;

void PlayerCameraOld::OnCreate()
{
    IsoCamera::OnCreate();
    s_Instance = this;
}

void PlayerCameraOld::LateUpdate()
{
    if (!EnablePlayer || !Target)
        return;
    if (AimMode)
        LookAlongTarget();
    else
        FollowGun();
    IsoCamera::LateUpdate();
}

void PlayerCameraOld::LookAlongTarget()
{
    const Vector3 angles = Target->EulerAngles();
    Around = ClampAngle180(angles.y);
    Look = ClampAngle180(angles.x);
    DrawBack(0);
}

void PlayerCameraOld::FollowGun()
{
    if (AroundTarget)
        Around = Target->EulerAngles().y + AroundFactor * ClampAngle180(AroundTarget->LocalEulerAngles().y);
    if (LookTarget)
        Look = LookFactor * ClampAngle180(LookTarget->LocalEulerAngles().x);
    // With the default limits, 1 apart, a level view gives a share of 0.5 and a zoom of 1.7; a
    // forward height of -0.5 gives 0, and 0.5 gives 1.
    DrawBack(1 - MaxPitch + Math::Clamp(GetTransform().Forward().y, MinPitch, MaxPitch));
}

void PlayerCameraOld::DrawBack(float share)
{
    ZoomIn = Math::Lerp(MinZoom, MaxZoom, share);
    CustomOffset.y = Math::Lerp(MinOffsetY, MaxOffsetY, share);
}

}  // namespace Thalor::Game
