/*
 * Holds a camera in front of planes that are fixed when their objects are created, through a
 * single registered instance.
 */
#include "framework/cameras/CameraLimitPlane.h"

namespace Thalor::Framework {

void LimitPlane::OnCreate()
{
    m_Plane = Plane::Through(GetTransform().Position(), GetTransform().Forward());
}

void CameraLimitPlane::OnCreate()
{
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    CameraLimit::OnCreate();
    s_Instance = this;
}

void CameraLimitPlane::OnDestroy()
{
    CameraLimit::OnDestroy();
    // Only the registered instance clears the reference, so the end of a duplicate leaves it in
    // place.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void CameraLimitPlane::ApplyLimit(Vector3& cameraPosition, Vector3)
{
    if (!Limits)
        return;
    for (const Ref<LimitPlane>& limit : *Limits) {
        if (!limit || !limit->IsCreated())
            continue;
        const Plane& plane = limit->GetPlane();
        // A point 2 units behind has the distance -2 and is moved 2 along the normal; in front,
        // min gives 0.
        cameraPosition -= plane.Normal * std::min(plane.SignedDistance(cameraPosition), 0.0f);
    }
}

}  // namespace Thalor::Framework
