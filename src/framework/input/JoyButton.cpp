#include "framework/input/JoyButton.h"

#include "framework/core/math/MathHelper.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::TouchInput {

void JoyButton::Start()
{
    InputManager::WarnIfMissing("JoyButton");
}

void JoyButton::OnEnable()
{
    JoyElement::OnEnable();
    m_MayTakeHeldTouch = true;
}

void JoyButton::Update()
{
    if (IsGameHeld()) {
        m_MayTakeHeldTouch = true;
        return;
    }
    JoyElement::Update();

    m_IsPressed = m_IsReleased = m_IsDown = false;
    const bool mayTakeHeldTouch = std::exchange(m_MayTakeHeldTouch, false);
    if (!m_Touch)
        TakeTouch(mayTakeHeldTouch);
    else if (!m_Touch->IsOver() && MathHelper::DistancePointToRectangle(m_Touch->Position, Position) <= DeadOffset)
        m_IsDown = true;
    else
        LetGo();
}

void JoyButton::OnDisable()
{
    JoyElement::OnDisable();
    m_IsPressed = m_IsReleased = m_IsDown = false;
}

void JoyButton::TakeTouch(bool mayTakeHeldTouch)
{
    m_Touch = FindFreeTouch(TouchPhase::Began);
    if (!m_Touch)
        m_Touch = FindFreeTouch(TouchPhase::Moved);
    // A finger that came down while the button could not hear it presses it now, as if it had come down now.
    if (!m_Touch && mayTakeHeldTouch)
        m_Touch = FindFreeTouch(TouchPhase::Stationary);
    if (!m_Touch)
        return;
    if (LockTouch)
        m_Touch->Lock(*this);
    m_IsPressed = m_IsDown = true;
    OnPressed();
}

void JoyButton::LetGo()
{
    if (UseTouch)
        m_Touch->Use();
    DropTouch();
    m_IsReleased = true;
    OnReleased();
}

}  // namespace Thalor::Framework::TouchInput
