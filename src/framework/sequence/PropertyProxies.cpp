/*
 * Registers accessors under fixed names, so that a PropertyTrack can look one up by its
 * PropertyName and read or write through it. The names are matched as text, so renaming one breaks
 * the tracks that use it.
 */
#include "framework/sequence/PropertyProxies.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Thalor::Framework::Sequence {

void TransformProxy::Expose(Exposed& members)
{
    // The accessors are bound to the transform itself, not to this proxy.
    Transform* transform = &GetTransform();
    members.Property("Position", transform, &Transform::Position, &Transform::SetPosition);
    members.Property("Rotation", transform, &Transform::Rotation, &Transform::SetRotation);
    members.Property("EulerAngles", transform, &Transform::EulerAngles, &Transform::SetEulerAngles);
    members.Property("LocalPosition", transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
    members.Property("LocalRotation", transform, &Transform::LocalRotation, &Transform::SetLocalRotation);
    members.Property("LocalEulerAngles", transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    members.Property("LocalScale", transform, &Transform::LocalScale, &Transform::SetLocalScale);
}

void MaterialProxy::Expose(Exposed& members)
{
    members.Property("Color", this, &MaterialProxy::GetColor, &MaterialProxy::SetColor);
}

Color MaterialProxy::GetColor() const
{
    // Reading goes through the shared material; only SetColor asks for the object's own. White
    // stands in when the renderer has no material.
    const auto material = GetObject().Require<Renderer>().SharedMaterial();
    return material ? material->GetColor() : Color::White;
}

void MaterialProxy::SetColor(Color color)
{
    if (const auto material = GetObject().Require<Renderer>().OwnMaterial())
        material->SetColor(color);
}

}  // namespace Thalor::Framework::Sequence
