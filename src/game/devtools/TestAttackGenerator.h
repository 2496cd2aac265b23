#pragma once

#include "game/devtools/DeveloperScreen.h"

namespace Thalor::Game {

/// Previews an attack: the enemies of one sub-attack of the attack whose number is typed, counted by type and listed
/// in order. It makes that attack the profile's, without saving it.
class TestAttackGenerator : public DeveloperScreen {
public:
    Framework::GUI::TextField& InputNumber;
    Framework::GUI::Label& Result;

    TestAttackGenerator();

    /// Moves the typed number by `number`, to no less than 1.
    void Add(int number);
    void Generate();

private:
    TestAttackGenerator(std::shared_ptr<Framework::GUI::TextField> input);
};

}  // namespace Thalor::Game
