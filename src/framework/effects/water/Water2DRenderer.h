#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Effects {

class Water2D;

/// Shapes the MeshRenderer on its object into a strip that stands on the object's x axis and follows a Water2D. The
/// strip has a narrow band along its top, for foam. It and the particles below it run only while it is seen.
class Water2DRenderer : public DynamicBehaviour {
public:
    Ref<Water2D> Water;
    int VertexCount = 160;  ///< Columns; at least 3.
    float Width = 20;
    float Height = 1;     ///< Of the band's top, on calm water.
    float H1 = 0.9f;      ///< Of its bottom.
    float Noise = 0.01f;  ///< The top jitters by up to this much.
    float V0 = 0.06f;     ///< The texture's v at the band's top, counted down from 1.
    float V1 = 0.1f;
    float Tiling = 1;  ///< The texture's u across the whole strip.
    float USpeed = 0;  ///< Per second.

    /// Call it after changing VertexCount or Width.
    void RebuildMesh();

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;

private:
    size_t Columns() const;
    void PlaceColumn(size_t column, float x, float surface, float jitter);
    void MapTexture(float firstU);
    void SetEmission(bool enabled);

    Ref<MeshRenderer> m_Renderer;
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Ref<ParticleSystem>> m_Particles;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_Uvs;
    float m_UOffset = 0;
};

}  // namespace Thalor::Framework::Effects
