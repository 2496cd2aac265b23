/*
 * Feeds the top-down camera's framing from four smoothed values: AdvanceFraming moves them towards
 * the public settings, CurrentFraming reports where they stand, and ResetFraming puts them there
 * without a glide.
 */
#include "framework/cameras/IsoCamera.h"

namespace Thalor::Framework {

TopDownCamera::Framing IsoCamera::CurrentFraming() const
{
    return {.Around = m_Around.Current,
            .Look = m_Look.Current,
            .Zoom = m_Zoom.Current,
            .FieldOfView = m_Fov.Current,
            .Preview = Preview,
            .OffsetDamping = Damping,
            .LimitsStep = true};
}

void IsoCamera::ResetFraming()
{
    m_Zoom.Reset(ZoomIn);
    m_Around.Reset(Around);
    m_Look.Reset(Look);
    m_Fov.Reset(Fov);
}

void IsoCamera::AdvanceFraming(float zoomTarget)
{
    m_Around.Target = Around;
    m_Look.Target = Look;
    m_Fov.Target = Fov;

    m_Around.Update(Damping, IgnoreTimeScale);
    m_Look.Update(Damping, IgnoreTimeScale);
    m_Fov.Update(Damping, IgnoreTimeScale);
    m_Zoom.Update(Damping, IgnoreTimeScale);
    // Set after the update, so a new zoom starts to act on the next call, while the angles and
    // field of view follow at once.
    m_Zoom.Target = zoomTarget;
}

}  // namespace Thalor::Framework
