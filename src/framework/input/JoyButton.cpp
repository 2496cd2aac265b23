#include "framework/input/JoyButton.h"

#include "framework/core/math/MathHelper.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::IO {

void JoyButton::Start()
{
    InputManager::WarnIfMissing("JoyButton");
}

void JoyButton::Update()
{
    if (IsGameHeld())
        return;
    JoyElement::Update();

    m_IsPressed = m_IsReleased = m_IsDown = false;
    if (!m_Touch)
        TakeTouch();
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

void JoyButton::TakeTouch()
{
    m_Touch = FindFreeTouch(TouchPhase::Began);
    if (!m_Touch)
        m_Touch = FindFreeTouch(TouchPhase::Moved);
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

}  // namespace Thalor::Framework::IO
