#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework {

/// Keeps the screen awake while the game has the focus.
class AvoidScreenSleep : public Component {
public:
    void OnApplicationFocus(bool focused) override { Screen::SetKeptAwake(focused); }

protected:
    void OnCreate() override { Screen::SetKeptAwake(true); }
};

}  // namespace Thalor::Framework
