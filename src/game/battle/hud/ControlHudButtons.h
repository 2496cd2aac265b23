#pragma once

#include "engine/canvas/UiImage.h"
#include "game/battle/hud/HudButton.h"

namespace Thalor::Game {

/// Fires the main gun while it is held, whenever the gun can: a press between two shots takes effect as soon as the
/// gun is ready, and fire that the gun stopped by itself (it overheated, changed bullets, or a close-kill took over)
/// starts again once it can, for as long as the button is held.
class FireHudButton : public HudButton {
protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPressed() override;

private:
    void OnReleased();
};

/// Goes to the sights and back.
class AimHudButton : public HudButton {
protected:
    void OnPressed() override;
};

/// Ducks and stands up.
class CoverHudButton : public HudButton {
public:
    std::shared_ptr<Sprite> StandingIcon;
    std::shared_ptr<Sprite> CoveredIcon;
    Ref<UiImage> ImageIcon;

protected:
    void Start() override;
    void OnPressed() override;

private:
    void UpdateIcon();
};

/// Refused once the player is dead or the wave is won.
class PauseHudButton : public HudButton {
protected:
    void OnPressed() override;
};

/// Turns the post for as long as one of two buttons is held.
class HudRotateButtons : public Component {
public:
    Ref<Framework::TouchInput::JoyButton> LeftButton;
    Ref<Framework::TouchInput::JoyButton> RightButton;

protected:
    void Update() override;

private:
    bool m_Pressed = false;
};

}  // namespace Thalor::Game
