#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework {

/// Keeps the camera on its object out of somewhere.
class CameraLimit : public StaticBehaviour {
public:
    /// May move the proposed position. `preCameraPosition` is where the last update put the camera.
    virtual void ApplyLimit(Vector3& cameraPosition, Vector3 preCameraPosition) = 0;
};

/// The limits on one camera's object, in the order in which they were added.
class CameraLimits {
public:
    void Collect(const SceneObject& camera);

    /// The position after each limit has corrected it. Without an earlier position it stays as it is.
    Vector3 Apply(Vector3 position, std::optional<Vector3> previous) const;

private:
    std::vector<Ref<CameraLimit>> m_Limits;
};

}  // namespace Thalor::Framework
