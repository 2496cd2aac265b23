#pragma once

#include "framework/input/JoyElement.h"

namespace Thalor::Framework::TouchInput {

/// A button that a finger presses by coming down on it or sliding onto it, or by being on it already when the button
/// is enabled again or the game goes on: only a finger that came down once the button was there (see JoyElement).
class JoyButton : public JoyElement {
public:
    bool LockTouch = true;   ///< Keeps the finger from everyone else while it holds the button.
    bool UseTouch = true;    ///< And afterwards, until it lifts.
    float DeadOffset = 100;  ///< Pixels that the finger may stray outside before the button lets go.

    Event<JoyButton&> Pressed;
    Event<JoyButton&> Released;

    /// In this frame.
    bool IsPressed() const { return m_IsPressed; }
    bool IsReleased() const { return m_IsReleased; }
    bool IsDown() const { return m_IsDown; }
    /// Zero while no finger holds it.
    Vector2 TouchPosition() const { return m_Touch ? m_Touch->Position : Vector2(); }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    virtual void OnPressed() { Pressed.Raise(*this); }
    virtual void OnReleased() { Released.Raise(*this); }

private:
    void TakeTouch(bool mayTakeHeldTouch);
    void LetGo();

    bool m_IsPressed = false;
    bool m_IsReleased = false;
    bool m_IsDown = false;
    bool m_MayTakeHeldTouch = true;  ///< It has just been enabled, or the game has just gone on.
};

}  // namespace Thalor::Framework::TouchInput
