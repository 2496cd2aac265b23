#pragma once

#include "framework/ui/TutorialManager.h"

namespace Thalor::Game {

/// The game's tutorial manager. It keeps the seen marks in the player's profile.
class MainTutorials : public Framework::UI::TutorialManager {
public:
    /// Saves at once.
    void SetAsViewed(int id) override;
    bool IsViewed(int id) override;
};

}  // namespace Thalor::Game
