/*
 * Gathers the limits on a camera's object and runs a proposed position through them in turn, so
 * that a later limit starts from what the earlier ones left.
 */
#include "framework/cameras/CameraLimit.h"

namespace Thalor::Framework {

void CameraLimits::Collect(const SceneObject& camera)
{
    const std::vector<CameraLimit*> limits = camera.GetAll<CameraLimit>();
    m_Limits.assign(limits.begin(), limits.end());
}

Vector3 CameraLimits::Apply(Vector3 position, std::optional<Vector3> previous) const
{
    for (const Ref<CameraLimit>& limit : m_Limits) {
        if (limit && previous)
            limit->ApplyLimit(position, *previous);
    }
    return position;
}

}  // namespace Thalor::Framework
