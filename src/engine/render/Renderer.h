#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Thalor::Engine {

class DrawList;
struct TriangleStream;
struct View;

/// Something that cameras draw. The components of its object hear when it comes into view and when it leaves.
/// A subclass that overrides OnEnable or OnDisable calls this class's too.
class Renderer : public Component {
public:
    bool CastShadows = true;  ///< Only opaque meshes throw shadows.
    bool ReceiveShadows = true;
    /// Set it on scenery: its shadow is then drawn once instead of every frame, and reaches twice as far.
    bool IsStatic = false;

    /// One material for each sub-mesh. Changing a shared material changes every renderer that uses it.
    const MaterialList& SharedMaterials() const { return m_Materials; }
    void SetMaterials(MaterialList materials);
    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);

    /// Swaps the materials for copies that only this renderer uses, unless they already are such copies.
    const MaterialList& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    /// Whether some camera had it in its frustum when the last frame was culled.
    bool IsVisible() const { return m_IsVisible; }
    virtual Bounds WorldBounds() const = 0;

    /// For the renderer: lists what is to be drawn.
    virtual void Submit(DrawList& list) const = 0;
    /// For the renderer: writes the world-space triangles promised with DrawList::AddStreamed().
    virtual void WriteTriangles(TriangleStream& stream, const View& view) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Runs once a frame, after every LateUpdate has placed its object, from when the renderer is enabled or wakes
    /// until it answers that it has nothing more to do: a renderer at rest costs the frame nothing.
    virtual bool Advance(float deltaTime);
    /// Has Advance run again, from this frame on. Does nothing while the renderer is disabled.
    void Wake();
    /// A renderer with nothing to show is not visible.
    virtual bool IsEmpty() const = 0;
    /// The material of a slot; the last one serves further slots, and a stand-in serves for none.
    const Material& MaterialAt(size_t slot) const;

private:
    friend class RenderScene;

    static constexpr size_t Away = SIZE_MAX;

    MaterialList m_Materials;
    std::vector<std::weak_ptr<Material>> m_OwnCopies;
    size_t m_SceneSlot = Away;
    size_t m_AwakeSlot = Away;
    bool m_IsVisible = false;
};

}  // namespace Thalor::Engine
