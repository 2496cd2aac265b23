/*
 * Draws the listed meshes a second time, pressed onto the floor by a matrix and in this object's
 * own material. WorldBounds and Submit use the same Flattening, so the box matches what is drawn.
 * The list is filled only by SetRenderChildren, also on enabling, while Casts is asked anew at
 * each use.
 */
#include "engine/render/ProjectedShadow.h"

namespace Thalor::Engine {
namespace {

/// Metres above the floor, so that the two do not flicker.
constexpr float FloorClearance = 0.005f;
// Limits the stretch under a nearly level light to 20 times the sideways part of Direction.
constexpr float FlattestSlope = 0.05f;

bool Casts(const Ref<MeshRenderer>& caster)
{
    return caster && caster->IsActiveAndEnabled() && caster->CastShadows && caster->SharedMesh;
}

}  // namespace

ProjectedShadow::ProjectedShadow()
{
    auto material = Material::Unlit(Color::Hex(0x100C18, 0.45f), nullptr, BlendMode::Alpha);
    material->BlendOnce = true;
    material->Order = -1;
    SetMaterial(std::move(material));
}

void ProjectedShadow::SetRenderChildren(bool render)
{
    m_RenderChildren = render;
    m_Casters.clear();
    if (render)
        for (MeshRenderer* caster : GetObject().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            m_Casters.emplace_back(caster);
}

Bounds ProjectedShadow::WorldBounds() const
{
    Bounds box{GetTransform().Position()};
    for (const Ref<MeshRenderer>& caster : m_Casters)
        if (Casts(caster))
            box.Encapsulate(caster->WorldBounds());
    return box.Transformed(Flattening());
}

void ProjectedShadow::Submit(DrawList& list) const
{
    const Matrix4 flattening = Flattening();
    for (const Ref<MeshRenderer>& caster : m_Casters)
        if (Casts(caster))
            caster->SubmitPart(list, {0, uint32_t(caster->SharedMesh->Data().Indices.size())}, MaterialAt(0),
                               &flattening);
}

void ProjectedShadow::OnEnable()
{
    Renderer::OnEnable();
    SetRenderChildren(m_RenderChildren);
}

bool ProjectedShadow::IsEmpty() const
{
    return std::ranges::none_of(m_Casters, Casts);
}

Matrix4 ProjectedShadow::Flattening() const
{
    const Vector3 driftPerMetre = Vector3(Direction.x, 0, Direction.z) / std::max(-Direction.y, FlattestSlope);
    Matrix4 flattening(1);
    // Height turns into sideways drift and adds no height of its own. With the default direction
    // and the floor at 0, (0, 2, 0) lands on (0.5, 0.005, 0.4).
    flattening[1] = Vector4(driftPerMetre, 0);
    flattening[3] = Vector4(Axis::Up * (FloorHeight + FloorClearance) - driftPerMetre * FloorHeight, 1);
    return flattening;
}

}  // namespace Thalor::Engine
