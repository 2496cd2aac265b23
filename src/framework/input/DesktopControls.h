#pragma once

#include "engine/input/TouchBridge.h"
#include "framework/input/JoyButton.h"

namespace Thalor::Framework::TouchInput {

/// Lets mouse and keys work a screen of touch controls: the captured mouse drags, and each bound key holds its button.
/// It frees the mouse while it is disabled or hidden or the game is paused. While a lesson shows, only the keys that
/// its page names hold their buttons, and the mouse stays free for a click on the highlighted control unless the page
/// names a mouse button.
///
/// The InputManager's MaxTouchesToProcess must be TouchBridge::FingerLimit.
class DesktopControls : public Component {
public:
    Vector2 AimStart{0.5f, 0.5f};  ///< Where the drag begins, as a share of the screen. No button may lie there.

    /// A button may have several keys.
    void Bind(Key key, JoyButton& button);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<TouchBridge::Binding> m_Bindings;
    std::vector<Ref<JoyButton>> m_Buttons;  ///< One for each binding.
};

}  // namespace Thalor::Framework::TouchInput
