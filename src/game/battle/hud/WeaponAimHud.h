#pragma once

#include "framework/core/scenes/Fading.h"

namespace Thalor::Game {

class Player;

/// Shows the sights while the player aims, and hides each change of view behind a blink.
class WeaponAimHud : public Component {
public:
    Ref<Game::Player> Player;
    Ref<Framework::Fading> Fading;
    std::vector<Ref<SceneObject>> EnableInAim;

protected:
    void Start() override;

private:
    void Apply();
};

}  // namespace Thalor::Game
