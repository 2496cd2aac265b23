#pragma once

#include "engine/scene/Template.h"

namespace Thalor::Framework::Managers::CacheManager {

/// A copy of the template at this world pose: an idle one when some CacheGroup pools the template, else a new one.
/// It is activated after it is placed; with `active` false a pooled copy stays inactive. Without a template it logs
/// an error and gives null. A warm pool allocates nothing.
SceneObject* Spawn(const Ref<Template>& source, Vector3 position, Quaternion rotation, bool active = true);
/// The same, active and with the template's own rotation.
SceneObject* Spawn(const Ref<Template>& source, Vector3 position);

/// Deactivates a pooled copy, queues it and raises its Cached event; destroys any other object. An empty Ref and a
/// copy that is back already are ignored.
void DestroyCache(Ref<SceneObject> objectToDestroy);

/// Whether the object is idle in a pool.
bool IsCached(const SceneObject& object);

}  // namespace Thalor::Framework::Managers::CacheManager
