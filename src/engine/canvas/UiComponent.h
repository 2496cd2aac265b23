#pragma once

#include "engine/canvas/RectTransform.h"

namespace Thalor::Engine {

/// Base of the components that make up a canvas.
class UiComponent : public Component {
public:
    /// The object's rect transform, which is added if there is none.
    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
};

/// The object's first T if that is enabled, or null.
template <class T>
T* GetEnabled(const SceneObject& object)
{
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace Thalor::Engine
