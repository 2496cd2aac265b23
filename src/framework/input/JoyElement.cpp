#include "framework/input/JoyElement.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"
#include "framework/input/InputManager.h"
#include "framework/input/JoyButton.h"
#include "framework/input/JoyStick.h"

namespace Thalor::Framework::IO {

namespace {

/// Of the screen's width plus its height.
constexpr float StickRadiusShare = 0.2f;

}  // namespace

void JoyElement::UpdatePosition()
{
    if (!Transform || !GetObject().GetInParents<Canvas>())
        return;
    Position = Transform->ScreenRect();
    Transform->GetTransform().SetHasChanged(false);
}

void JoyElement::Update()
{
    if (Transform && Transform->GetTransform().HasChanged())
        UpdatePosition();
}

void JoyElement::OnDisable()
{
    DropTouch();
}

bool JoyElement::IsGameHeld()
{
    return Global::IsGamePaused || Global::CutSceneEnable;
}

TouchState* JoyElement::FindFreeTouch(TouchPhase phase) const
{
    if (const Ref manager = InputManager::Instance())
        for (TouchState& touch : manager->GetFreeTouches(phase, Position, Excludes))
            // The captured mouse is not where the player sees anything, so it slides onto nothing.
            if (phase == TouchPhase::Began || !touch.IsVirtual)
                return &touch;
    return nullptr;
}

void JoyElement::DropTouch()
{
    if (const Ref touch = std::exchange(m_Touch, nullptr))
        touch->Release(*this);
}

// Button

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

// Stick

void JoyStick::Start()
{
    InputManager::WarnIfMissing("joystick");
}

void JoyStick::Update()
{
    if (IsGameHeld())
        return;

    if (m_Touch && m_Touch->IsOver()) {
        DropTouch();
        Center();
    }
    if (!m_Touch)
        TakeTouch();
    if (m_Touch)
        FollowTouch();
    else
        m_Axes = {};
    JoyElement::Update();
}

void JoyStick::OnDisable()
{
    JoyElement::OnDisable();
    Center();
}

void JoyStick::TakeTouch()
{
    m_Touch = FindFreeTouch(TouchPhase::Began);
    if (!m_Touch)
        return;
    m_Touch->Lock(*this);
    m_Delta = {};
    m_StartPosition = Free ? m_Touch->Position : Position.Center();
}

void JoyStick::FollowTouch()
{
    const float radius = RadiusFactor * float(Screen::Width() + Screen::Height()) * StickRadiusShare;
    const Vector2 offset = Free ? m_Delta + m_Touch->DeltaPosition : m_Touch->Position - Position.Center();
    m_Delta = glm::clamp(offset, -radius, radius);
    m_Axes = radius > 0 ? m_Delta / radius : Vector2();
}

void JoyStick::Center()
{
    m_Delta = m_Axes = {};
}

float JoyStick::Round(float axis, float threshold)
{
    return axis != 0 && std::abs(axis) > threshold ? Math::Sign(axis) : 0;
}

}  // namespace Thalor::Framework::IO
