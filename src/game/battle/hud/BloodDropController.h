#pragma once

#include "engine/scene/Template.h"

namespace Thalor::Game {

/// Whenever it is enabled, shows drops one after another.
class BloodDropController : public Component {
public:
    Ref<Template> Prefab;
    std::vector<float> Delays{0.1f, 0.5f, 0.4f, 0.3f, 0.8f, 0.2f, 0.7f, 0.9f};  ///< Seconds; one for each drop.

protected:
    void OnEnable() override;

private:
    Coroutine ShowDrops();

    std::vector<Ref<SceneObject>> m_Drops;
};

}  // namespace Thalor::Game
