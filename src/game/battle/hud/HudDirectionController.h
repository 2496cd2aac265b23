#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::UI {
class RtlTransform;
}

namespace Thalor::Game {

/// Mirrors the RtlTransforms below it by the player's hand, and not by the language.
class HudDirectionController : public Component {
public:
    /// Call it when the option has changed. Does nothing in a scene without one.
    static void Apply();

protected:
    void OnCreate() override { s_Instance = this; }
    void Start() override;

private:
    static inline Ref<HudDirectionController> s_Instance;
    std::vector<Ref<Framework::UI::RtlTransform>> m_Transforms;
};

}  // namespace Thalor::Game
