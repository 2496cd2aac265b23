#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

enum class RuntimePlatform : int32_t { Linux, Windows, MacOS, Android, IPhone };

/// Of several objects, shows those that are meant for the platform that the game runs on.
class PlatformObject : public Component {
public:
    struct PlatformData {
        RuntimePlatform Platform = RuntimePlatform::Android;
        Ref<SceneObject> Object;

        std::string_view Name() const;
    };

    Ref<SceneObject> EditorObject;  ///< Shown when no entry is for this platform.
    std::vector<PlatformData> Platforms;

    static RuntimePlatform RunningPlatform();

protected:
    void OnCreate() override;
};

}  // namespace Thalor::Framework::Modules
