#pragma once

#include "engine/input/TouchBridge.h"
#include "framework/input/JoyButton.h"

namespace Thalor::Framework::TouchInput {

/// Lets mouse and keys work a screen of touch controls: the captured mouse drags, and each bound key holds its button.
/// It frees the mouse while it is disabled or hidden or the game is paused. While a lesson shows, only the keys that
/// its page names hold their buttons, and the mouse stays free for a click on the highlighted control unless the page
/// names a mouse button. A key bound for the lessons presses the highlighted control instead of its own button.
///
/// The InputManager's MaxTouchesToProcess must be TouchBridge::FingerLimit.
class DesktopControls : public Component {
public:
    Vector2 AimStart{0.5f, 0.5f};  ///< Where the drag begins, as a share of the screen. No button may lie there.

    /// A button may have several keys.
    void Bind(Key key, JoyButton& button);
    /// While a lesson's page highlights the button and names the key, the key presses the button at the spot (a share
    /// of its size from its bottom left) in place of the button that it is bound to, so that a short press does what
    /// the same short click on the highlighted control does.
    void BindForLessons(Key key, JoyButton& button, Vector2 spot);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Pressed {
        Ref<JoyButton> Button;
        Vector2 Spot{0.5f, 0.5f};
        bool IsForLessons = false;
    };

    std::vector<TouchBridge::Binding> m_Bindings;
    std::vector<Pressed> m_Pressed;  ///< One for each binding.
};

}  // namespace Thalor::Framework::TouchInput
