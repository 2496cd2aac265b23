#pragma once

#include "engine/canvas/UiText.h"

namespace Thalor::Game {

/// Where the player stands in the war.
class GameInfoUI : public Component {
public:
    Ref<UiText> Defend;  ///< The wave.
    Ref<UiText> Wave;    ///< The attack within it. Optional.

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateTexts(); }

private:
    void UpdateTexts();
};

/// Writes the game's version into the text of its object.
class GameVersionText : public Component {
protected:
    void Start() override;
};

}  // namespace Thalor::Game
