/*
 * Builds a flat strip of three-vertex columns, then reshapes it from the water's height in each
 * frame in which it is seen and the game runs. RebuildMesh sizes m_Vertices and m_Uvs, and Update,
 * PlaceColumn and MapTexture work within that size, so the sizing has to come first. The
 * visibility callbacks switch the updates and the particles on and off.
 */
#include "framework/effects/water/Water2DRenderer.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Global.h"
#include "framework/effects/water/Water2D.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr int MinColumns = 3;
constexpr size_t Rows = 3;  ///< The band's top and bottom, and the foot of the strip.

std::vector<uint32_t> StripIndices(size_t columns)
{
    // Corners 0 to 2 are one column from top to foot and 3 to 5 the next, in the order in which
    // PlaceColumn stores them: two triangles for the band and two for the water below. 160 columns
    // give 159 * 12 = 1908 indices.
    constexpr uint32_t BetweenTwoColumns[] = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    std::vector<uint32_t> indices;
    for (size_t column = 0; column + 1 < columns; ++column)
        for (const uint32_t corner : BetweenTwoColumns)
            indices.push_back(uint32_t(column * Rows) + corner);
    return indices;
}

}  // namespace

void Water2DRenderer::GetReferences()
{
    DynamicBehaviour::GetReferences();
    const std::vector<ParticleSystem*> particles = GetObject().GetAllInChildren<ParticleSystem>();
    m_Particles.assign(particles.begin(), particles.end());
}

void Water2DRenderer::Start()
{
    // This sets m_Renderer, which the next line reads.
    RebuildMesh();
    SetEmission(m_Renderer->IsVisible());
}

void Water2DRenderer::RebuildMesh()
{
    VertexCount = std::max(VertexCount, MinColumns);
    m_Vertices.resize(size_t(VertexCount) * Rows);
    m_Uvs.resize(m_Vertices.size());
    // At 160 columns and a width of 20, x runs from -10 to 10 in steps of 20 / 159.
    for (size_t column = 0; column < Columns(); ++column)
        PlaceColumn(column, -Width / 2 + float(column) * Width / float(Columns() - 1), 0, 0);
    MapTexture(0);

    MeshData data;
    data.Positions = m_Vertices;
    data.Uvs = m_Uvs;
    data.Indices = StripIndices(Columns());
    m_Mesh = std::make_shared<Mesh>(std::move(data));
    m_Renderer = GetObject().GetOrAdd<MeshRenderer>();
    m_Renderer->SharedMesh = m_Mesh;
}

void Water2DRenderer::Update()
{
    if (Global::IsGamePaused || !Water || !m_Renderer || !m_Renderer->IsVisible())
        return;
    const float centre = GetTransform().Position().x;
    for (size_t column = 0; column < Columns(); ++column) {
        // Each column keeps its local x; adding the object's position gives the world x that the
        // water expects.
        const float x = m_Vertices[column * Rows].x;
        PlaceColumn(column, x, Water->GetHeight(centre + x), Noise == 0 ? 0 : Random::Range(-Noise, Noise));
    }
    MapTexture(m_UOffset);
    m_UOffset += Time::Delta() * USpeed;
    m_Mesh->SetPositions(m_Vertices);
    m_Mesh->SetUvs(m_Uvs);
}

size_t Water2DRenderer::Columns() const
{
    return m_Vertices.size() / Rows;
}

void Water2DRenderer::PlaceColumn(size_t column, float x, float surface, float jitter)
{
    m_Vertices[column * Rows] = {x, surface + Height + jitter, 0};
    m_Vertices[column * Rows + 1] = {x, surface + H1, 0};
    m_Vertices[column * Rows + 2] = {x, 0, 0};
}

void Water2DRenderer::MapTexture(float firstU)
{
    for (size_t column = 0; column < Columns(); ++column) {
        const float u = firstU + float(column) * Tiling / float(Columns() - 1);
        m_Uvs[column * Rows] = {u, 1 - V0};
        m_Uvs[column * Rows + 1] = {u, 1 - V1};
        m_Uvs[column * Rows + 2] = {u, 0};
    }
}

void Water2DRenderer::OnBecameVisible()
{
    // This call has to arrive while the component is disabled, since it is what enables it again.
    SetEnabled(true);
    SetEmission(true);
}

void Water2DRenderer::OnBecameInvisible()
{
    SetEnabled(false);
    SetEmission(false);
}

void Water2DRenderer::SetEmission(bool enabled)
{
    for (const Ref<ParticleSystem>& particles : m_Particles)
        if (particles)
            particles->EmissionEnabled = enabled;
}

}  // namespace Thalor::Framework::Effects
