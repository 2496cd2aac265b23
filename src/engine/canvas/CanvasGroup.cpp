/*
 * Answers whether an element may be used, by walking from it up to the root.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Thalor::Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    // A missing or disabled group does not block, but the walk still goes on to the parent.
    const CanvasGroup* group = GetEnabled<CanvasGroup>(object);
    if (group && !group->Interactable)
        return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Expose(Exposed& members)
{
    members.Field("Alpha", Alpha);
    members.Field("Interactable", Interactable);
    members.Field("BlocksRaycasts", BlocksRaycasts);
}

}  // namespace Thalor::Engine
