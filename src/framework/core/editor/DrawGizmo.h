#pragma once

#include "engine/core/Color.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework {

namespace GizmosHelper {

/// How an authoring tool outlines a collider. Solid and Wire are bits.
enum class DrawColliderMode : int32_t { None = 0, Solid = 1, Wire = 2, SolidAndWire = 3 };

}  // namespace GizmosHelper

/// Says how an authoring tool should mark the object and its colliders. It has no effect in the game.
class DrawGizmo : public Component {
public:
    Engine::Color Color{0.1f, 0.1f, 0.1f, 0.4f};
    GizmosHelper::DrawColliderMode DrawMode = GizmosHelper::DrawColliderMode::SolidAndWire;
    std::string Filename;  ///< Of an icon.
    Vector3 Offset;        ///< Of the icon, along the object's own axes.

protected:
    /// The object's colliders, as the authoring tool collects them for its drawing.
    std::vector<Ref<Collider>> m_Colliders;
};

}  // namespace Thalor::Framework
