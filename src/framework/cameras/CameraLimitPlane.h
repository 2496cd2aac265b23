#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "framework/cameras/CameraLimit.h"
#include "framework/core/editor/DrawGizmo.h"

namespace Thalor::Framework {

/// The plane through its object, as that stands when it is created. Its front is the object's forward side.
class LimitPlane : public Component {
public:
    // How tools draw it
    Engine::Color Color{1, 0.2f, 0.2f, 0.5f};
    GizmosHelper::DrawColliderMode DrawMode = GizmosHelper::DrawColliderMode::SolidAndWire;

    const Plane& GetPlane() const { return m_Plane; }

protected:
    void OnCreate() override;

private:
    Plane m_Plane;
};

using LimitPlanes = std::vector<Ref<LimitPlane>>;

/// Keeps the camera in front of a set of planes. A second one destroys its object.
class CameraLimitPlane : public CameraLimit {
public:
    /// Shared with the volume that set it last, if any. May be null.
    std::shared_ptr<LimitPlanes> Limits = std::make_shared<LimitPlanes>();

    static Ref<CameraLimitPlane> Instance() { return s_Instance; }

    void ApplyLimit(Vector3& cameraPosition, Vector3 preCameraPosition) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<CameraLimitPlane> s_Instance;
};

}  // namespace Thalor::Framework
