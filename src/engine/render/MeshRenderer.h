#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Thalor::Engine {

/// Draws a mesh at its object's place, with one draw call for each sub-mesh.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> SharedMesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    /// For the renderer: lists one sub-mesh with a material of the caller's, moved by `warp`, if any, once it is
    /// placed.
    virtual void SubmitPart(DrawList& list, const SubMesh& part, const Material& material, const Matrix4* warp) const;

protected:
    bool IsEmpty() const override;
};

}  // namespace Thalor::Engine
