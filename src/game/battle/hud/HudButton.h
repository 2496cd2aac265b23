#pragma once

#include "framework/input/JoyButton.h"

namespace Thalor::Game {

/// Base of what gives the JoyButton of its object something to do.
class HudButton : public Component {
protected:
    void Start() override
    {
        m_Button = GetObject().Require<Framework::TouchInput::JoyButton>();
        m_Button->Pressed.Add(this, &HudButton::OnPressed);
    }

    virtual void OnPressed() = 0;

    Ref<Framework::TouchInput::JoyButton> m_Button;
};

}  // namespace Thalor::Game
