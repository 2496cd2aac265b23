#pragma once

#include "framework/cameras/TopDownCamera.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Framework {

/// A top-down camera whose angles, zoom, field of view, offset and position all glide at the one rate `Damping`.
class IsoCamera : public TopDownCamera {
public:
    float Preview = 0;  ///< How far the camera leads towards a pointer at the screen's edge.
    float Around = 0;   ///< Heading, in degrees.
    float Look = 45;    ///< Degrees above the horizontal.

private:
    Framing CurrentFraming() const override;
    void ResetFraming() override;
    void AdvanceFraming(float zoomTarget) override;
    void JumpToZoom(float zoom) override { m_Zoom.Reset(zoom); }

    LerpSmoothing m_Zoom;
    LerpSmoothingAngle m_Around;
    LerpSmoothingAngle m_Look;
    LerpSmoothing m_Fov;
};

}  // namespace Thalor::Framework
