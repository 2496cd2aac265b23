/*
 * Decides between pooling and plain creation or destruction. Spawn and DestroyCache both find the
 * pool entry through the CacheBehavior on the object; without an entry, the template is
 * instantiated or the object destroyed.
 */
#include "framework/managers/CacheManager.h"

#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"

namespace Thalor::Framework::Managers::CacheManager {
namespace {

/// The entry that a prototype or a copy belongs to. A group that is on its way out has none.
CacheObject* GetCacheObject(const SceneObject& object)
{
    const auto* link = object.Get<CacheBehavior>();
    if (!link || !link->Group || link->Group->IsDestroyed() || link->Group->GetObject().IsDoomed())
        return nullptr;
    std::vector<CacheObject>& caches = link->Group->Caches;
    // The result points into the group's vector, so it must be used before Caches changes.
    const auto found = std::ranges::find(caches, link->CacheId, &CacheObject::CacheId);
    return found != caches.end() ? &*found : nullptr;
}

SceneObject& Take(Template& source, Vector3 position, Quaternion rotation)
{
    CacheObject* entry = GetCacheObject(source.Prototype());
    if (!entry)
        return source.Instantiate(position, rotation);
    // Next gives an inactive copy, so the pose is in place before Spawn activates it and its
    // OnEnable runs.
    SceneObject& copy = entry->Next();
    copy.GetTransform().SetPose(position, rotation);
    return copy;
}

}  // namespace

SceneObject* Spawn(const Ref<Template>& source, Vector3 position, Quaternion rotation, bool active)
{
    if (!source) {
        Log::Error("Invalid object to spawn");
        return nullptr;
    }
    SceneObject& copy = Take(*source, position, rotation);
    if (active)
        copy.SetActive(true);
    return &copy;
}

SceneObject* Spawn(const Ref<Template>& source, Vector3 position)
{
    // The source is tested before it is used, so a null one reaches the other overload, which logs
    // it.
    return Spawn(source, position, source ? source->Prototype().GetTransform().Rotation() : Quaternion());
}

void DestroyCache(Ref<SceneObject> objectToDestroy)
{
    if (!objectToDestroy)
        return;
    CacheObject* entry = GetCacheObject(*objectToDestroy);
    // Without the IsCached test, a copy returned twice would be queued twice, and Next could hand
    // it to two users.
    if (!entry)
        objectToDestroy->Destroy();
    else if (!IsCached(*objectToDestroy))
        entry->Free(*objectToDestroy);
}

bool IsCached(const SceneObject& object)
{
    const auto* link = object.Get<CacheBehavior>();
    return link && link->IsCached;
}

}  // namespace Thalor::Framework::Managers::CacheManager
