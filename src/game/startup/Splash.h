#pragma once

#include "framework/gui/screens/SplashScreen.h"

namespace Thalor::Game {

/// Tells the splash screens where to lead: to the intro until the player has once got through it.
class Splash : public Framework::DynamicBehaviour {
public:
    std::vector<Ref<Framework::SplashScreen>> Splashes;

protected:
    void Start() override;
};

}  // namespace Thalor::Game
