/*
 * Hands the angle, preview and damping settings over as they stand; the zoom alone comes from
 * smoothed state, `m_Zoom`.
 */
#include "framework/cameras/IsometricCamera.h"

namespace Thalor::Framework {

TopDownCamera::Framing IsometricCamera::CurrentFraming() const
{
    return {.Around = AroundAngle,
            .Look = LookAngle,
            .Zoom = m_Zoom,
            .FieldOfView = Fov,
            .Preview = CameraPreview,
            .OffsetDamping = OffsetDamping,
            .LimitsStep = FastTarget};
}

}  // namespace Thalor::Framework
