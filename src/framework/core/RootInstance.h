#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework {

/// The rule of the single instances here. The first takes `instance` and, as a root, survives scene loads. A later one
/// is destroyed if it is a root, and otherwise left unregistered. True for the first.
template <class T>
bool ClaimRootInstance(Ref<T>& instance, std::type_identity_t<T>& candidate)
{
    SceneObject& object = candidate.GetObject();
    const bool isFirst = !instance;
    if (isFirst)
        instance = candidate;
    if (!object.Parent())
        isFirst ? object.KeepAcrossLoads() : object.Destroy();
    return isFirst;
}

}  // namespace Thalor::Framework
