#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace Thalor::Engine {
namespace {

/// The soft disc looks smaller than its quad.
constexpr float QuadPerRadius = 1.5f;
/// What is left of the spot beside a real shadow. The sun's shadow may fall behind its caster, or into shade where
/// nothing shows it, so this is still plain to see: something standing on the ground never seems to float.
constexpr float ContactOpacity = 0.75f;
/// Metres that the spot is lifted, along the line of sight, so that uneven ground does not cut it.
constexpr float Lift = 0.06f;
constexpr float MaxPullTowardsEye = 1.2f;

const Material& BlobMaterial()
{
    static const auto material = [] {
        auto blob = Material::Unlit(Color::Hex(0x140E1C), Texture::SoftDisc(), BlendMode::Alpha);
        blob->Order = -2;
        return blob;
    }();
    return *material;
}

}  // namespace

Bounds BlobShadow::WorldBounds() const
{
    Vector3 center = GetTransform().Position();
    center.y = GroundHeight.value_or(center.y);
    const float reach = Radius * QuadPerRadius * std::abs(GetTransform().WorldScale().x);
    return {center, {reach, 0, reach}};
}

void BlobShadow::Submit(DrawList& list) const
{
    list.AddStreamed(BlobMaterial());
}

void BlobShadow::WriteTriangles(TriangleStream& stream, const View& view) const
{
    const Bounds spot = WorldBounds();
    const float distance = glm::distance(spot.Center, view.Eye);
    float opacity = Opacity;
    if (YieldsToSun && view.ShadowRange > 0)
        opacity *=
            Math::Lerp(ContactOpacity, 1, Math::InverseLerp(0.8f * view.ShadowRange, view.ShadowRange, distance));

    // Scaling the quad about the eye lifts it without moving it on the screen.
    const float eyeHeight = std::max(view.Eye.y - spot.Center.y, 2 * Lift);
    const float scale = 1 - std::min(Lift / eyeHeight, MaxPullTowardsEye / std::max(distance, 1.0f));
    const float reach = spot.Extents.x * scale;
    stream.AddQuad(glm::mix(view.Eye, spot.Center, scale), Axis::Right * reach, Axis::Forward * reach,
                   {1, 1, 1, opacity});
}

}  // namespace Thalor::Engine
