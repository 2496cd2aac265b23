#pragma once

#include "engine/scene/Template.h"

namespace Thalor::Game {

/// Gives its enemy a floating health bar in the colour of its type.
class EnemyHealthHud : public Component {
public:
    Ref<Template> Prefab;  ///< Carries a HealthHud.
    Ref<Transform> Head;
    Vector3 Offset;

protected:
    void Start() override;
};

}  // namespace Thalor::Game
