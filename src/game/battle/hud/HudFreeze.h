#pragma once

#include "framework/core/scenes/Fading.h"

namespace Thalor::Game {

/// Frosts the screen while the gun is frozen.
class HudFreeze : public Component {
public:
    Ref<Framework::Fading> FreezeScreen;

protected:
    void OnCreate() override { FreezeScreen->SetAlpha(0); }
    void Update() override;

private:
    bool m_Freeze = false;
};

}  // namespace Thalor::Game
