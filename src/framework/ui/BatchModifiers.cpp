/*
 * Pushes a colour, a sprite or a placement held by one component to the elements in its list
 * whenever Validate is called. Empty references in a list are skipped.
 */
#include "framework/ui/BatchModifiers.h"

#include "framework/ui/TransformData.h"

namespace Thalor::Framework::UI {

void BatchColorModifier::Validate()
{
    for (const Ref<UiGraphic>& graphic : Graphics)
        if (graphic)
            graphic->Color = Color;
}

void BatchSpriteModifier::Validate()
{
    for (const Ref<UiImage>& image : Images)
        if (image)
            image->Sprite = Sprite;
}

void BatchTransformModifier::Validate()
{
    const auto* source = GetObject().Get<RectTransform>();
    if (!source)
        return;
    for (const Ref<RectTransform>& target : Transforms) {
        if (!target)
            continue;
        // This runs whatever the three flags say. They gate only the local position, rotation and
        // scale copied after it.
        TransformData::Of(*source).ApplyTo(*target);
        if (Position)
            target->SetLocalPosition(source->LocalPosition());
        if (Rotation)
            target->GetTransform().SetLocalRotation(GetTransform().LocalRotation());
        if (Scale)
            target->GetTransform().SetLocalScale(GetTransform().LocalScale());
    }
}

}  // namespace Thalor::Framework::UI
