#pragma once

#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Thalor::Engine {

class BakedMesh;

/// The ground that agents walk on. When it is created it bakes the solid colliders on and below its object, which are
/// taken to stay where they are. One is in use at a time: the one enabled last.
class NavMesh : public Component {
public:
    NavMeshSettings Settings;
    LayerMask Layers = AllLayers;  ///< Colliders on other layers are neither ground nor in the way.

    NavMesh();
    ~NavMesh() override;

    /// The nearest point of the mesh in use, if there is one within `maxDistance`.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<BakedMesh> m_Baked;
};

}  // namespace Thalor::Engine
