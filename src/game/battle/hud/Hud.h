#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Game {

class ContinueScreen;
class ResultsScreen;

/// The root of the battle's screen. It hides the panel while the player is dead, and for good once the game has ended.
class Hud : public Framework::DynamicBehaviour {
public:
    Ref<SceneObject> Panel;
    Ref<Game::ContinueScreen> ContinueScreen;
    Ref<Game::ResultsScreen> ResultsScreen;

    static Ref<Hud> Instance() { return s_Instance; }

protected:
    void OnCreate() override;

private:
    static inline Ref<Hud> s_Instance;
};

}  // namespace Thalor::Game
