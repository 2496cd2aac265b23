#include "framework/input/JoyElement.h"

#include "engine/canvas/Canvas.h"
#include "framework/core/Global.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::TouchInput {

void JoyElement::UpdatePosition()
{
    if (!Transform || !GetObject().GetInParents<Canvas>())
        return;
    Position = Transform->ScreenRect();
    Transform->GetTransform().SetHasChanged(false);
}

void JoyElement::Update()
{
    if (!m_ThereSince)
        m_ThereSince = Time::FrameCount();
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
            // The captured mouse is not where the player sees anything, so it slides onto nothing; and a finger that
            // came down before the element was there came down on something else.
            if (phase == TouchPhase::Began || (!touch.IsVirtual && m_ThereSince && touch.BeganFrame >= *m_ThereSince))
                return &touch;
    return nullptr;
}

void JoyElement::DropTouch()
{
    if (const Ref touch = std::exchange(m_Touch, nullptr))
        touch->Release(*this);
}

}  // namespace Thalor::Framework::TouchInput
