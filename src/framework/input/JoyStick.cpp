/*
 * Takes a finger that lands on the control and turns its offset into two axes each frame. A finger
 * that is over is dropped before a new one is sought, so both can happen in one update. While the
 * game is held, Update changes nothing, and the axes keep their last values.
 */
#include "framework/input/JoyStick.h"

#include "engine/platform/Screen.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::TouchInput {

namespace {

/// Of the screen's width plus its height.
constexpr float StickRadiusShare = 0.2f;

}  // namespace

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
    // A 1920x1080 screen with the default factor gives 0.2 * 3000 * 0.2 = 120 pixels.
    const float radius = RadiusFactor * float(Screen::Width() + Screen::Height()) * StickRadiusShare;
    // A free stick adds to the clamped offset, so a finger that overshot the edge and turns back
    // moves it at once.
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

}  // namespace Thalor::Framework::TouchInput
