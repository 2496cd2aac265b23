#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Hides an object that the markets we publish in must not show.
class IranAppsObject : public Component {
public:
    Ref<SceneObject> Object;

protected:
    void OnCreate() override
    {
        if (Object)
            Object->SetActive(false);
    }
};

}  // namespace Thalor::Game
