#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <memory>

namespace Thalor::Framework {

/// One kind of shake. Whoever raises it keeps it in a std::shared_ptr, since a camera may still be shaking by it
/// after its owner is gone.
struct CameraShakeParams {
    static constexpr Vector3 DefaultDirection{0, 0.2f, 0};

    int Priority = 0;        ///< A running shake gives way only to one of equal or higher priority.
    float Duration = 1;      ///< Seconds.
    float Frequency = 0.1f;  ///< Seconds for one swing there and back.
    float Roll = 0.5f;       ///< Degrees either way.
    float Range = 50;        ///< Metres at which the shake is no longer felt, with ByDistance.
    bool ByDistance = true;
    /// The weight over the shake. The curve's own span is stretched to the duration.
    AnimationCurve Intensity{{0, 1}, {1, 0}};
    /// Displacements in the camera's own axes, one for each swing in turn.
    std::vector<Vector3> Directions{DefaultDirection};

    std::shared_ptr<CameraShakeParams> Clone() const { return std::make_shared<CameraShakeParams>(*this); }

    /// Brings every value into range and supplies what is missing.
    void Validate();
};

}  // namespace Thalor::Framework
