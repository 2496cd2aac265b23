#pragma once

#include "game/menus/tutorials/MainTutorials.h"

namespace Thalor::Game {

/// A lesson of the battle, which falls due a while after something has happened.
class LearnTutorial : public Framework::UI::Tutorial {
public:
    Ref<MainTutorials> Manager;

    /// The delay is in real seconds for a lesson that slows the game, else in game seconds.
    void SetAsAvailable(float delay);
    bool IsAvailable() override { return m_IsAvailable; }

protected:
    void Update() override;

private:
    Framework::TimeWatch m_TW;
    bool m_IsAvailable = false;
};

}  // namespace Thalor::Game
