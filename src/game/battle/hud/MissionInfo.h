#pragma once

#include "engine/canvas/UiText.h"

namespace Thalor::Game {

/// Writes the numbers of the wave and of the attack into the text of its object.
class MissionInfo : public Component {
protected:
    void OnCreate() override;

private:
    void Rebuild();

    Ref<UiText> m_Text;
};

}  // namespace Thalor::Game
