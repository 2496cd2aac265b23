#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Whenever its object is nearer to the player than Distance, puts it that much farther out.
class KeepPlayerDistance : public Component {
public:
    float Distance = 2;  ///< Metres, as seen from above.

protected:
    void LateUpdate() override;
};

/// Lets the collider of its object pass through some others.
class IgnoreCollider : public Component {
public:
    std::vector<Ref<Collider>> Ignores;

protected:
    void OnCreate() override;
};

}  // namespace Thalor::Game
