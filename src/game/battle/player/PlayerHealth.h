#pragma once

#include "framework/core/health/Health.h"

namespace Thalor::Game {

class Player;

/// The player's health, which tells the HUD and the rest of the game of every hit and of the death.
class PlayerHealth : public Framework::Health {
protected:
    void GetReferences() override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;
    void Events_Die(Object* sender) override;

private:
    Ref<Player> m_Player;
};

}  // namespace Thalor::Game
