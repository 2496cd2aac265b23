#pragma once

#include "framework/cameras/TopDownCamera.h"

namespace Thalor::Framework {

/// A top-down camera that takes its angles and field of view as they are set, and glides its position (`Damping`),
/// offset and zoom at rates of their own.
class IsometricCamera : public TopDownCamera {
public:
    float OffsetDamping = 1;
    float ZoomDamping = 3;
    float CameraPreview = 2;  ///< How far the camera leads towards a pointer at the screen's edge.
    float AroundAngle = 0;    ///< Heading, in degrees.
    float LookAngle = 45;     ///< Degrees above the horizontal.
    bool FastTarget = false;  ///< Shortens every step that is longer than MaxOffset.

private:
    Framing CurrentFraming() const override;
    void ResetFraming() override { m_Zoom = (ZoomIn + ZoomOut) / 2; }
    void AdvanceFraming(float zoomTarget) override { m_Zoom = Math::Lerp(m_Zoom, zoomTarget, FrameShare(ZoomDamping)); }
    void JumpToZoom(float zoom) override { m_Zoom = zoom; }

    float m_Zoom = 0;
};

}  // namespace Thalor::Framework
