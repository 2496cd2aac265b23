/*
 * Carries out the keys that move, switch, spawn and animate objects. Apart from ToggleObject, each
 * warns and does nothing when a reference it needs is empty.
 */
#include "framework/sequence/keys/ObjectKeys.h"

#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Sequence {

void AttachToParent::FireEvent()
{
    if (!Child)
        return Log::Warning("You must specify Child object for AttachToParent event");
    // An empty Parent is passed on as null and is no error, unlike an empty Child.
    Child->GetObject().SetParent(Parent ? &Parent->GetObject() : nullptr);
}

void WarpToObject::FireEvent()
{
    if (!WrappingObject || !ObjectToWarpTo)
        return Log::Warning("You must specify WrappingObject and ObjectToWarpTo for WarpToObject event");
    WrappingObject->SetPosition(ObjectToWarpTo->Position());
    // Without the flag the object keeps the rotation it had.
    if (UseObjectRotation)
        WrappingObject->SetRotation(ObjectToWarpTo->Rotation());
}

void ToggleObject::FireEvent()
{
    for (const Ref<SceneObject>& object : Objects) {
        // Empty entries are skipped in silence, and the rest of the list is still switched.
        if (object)
            object->SetActive(Active);
    }
}

void SpawnTemplate::FireEvent()
{
    if (!Template || !Position)
        return Log::Warning("You must specify a valid Template and Position for SpawnTemplate event");
    Managers::CacheManager::Spawn(Template, Position->Position(), Position->Rotation());
}

void PlayAnimationEvent::FireEvent()
{
    if (!Animation || AnimationName.empty())
        return Log::Warning("Invalid PlayAnimationEvent data");
    Animation->CrossFade(AnimationName, FadeLength, PlayMode);
}

}  // namespace Thalor::Framework::Sequence
