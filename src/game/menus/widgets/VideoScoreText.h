#pragma once

#include "engine/canvas/UiText.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {

/// Writes the coins that a video earns into the text of its object.
class VideoScoreText : public Component {
protected:
    void OnCreate() override
    {
        GetObject().Require<UiText>().Text = Format::Convert(GameDatabase::Instance()->VideoScore());
    }
};

}  // namespace Thalor::Game
