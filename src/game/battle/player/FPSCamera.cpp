/*
 * Feeds drags to the third-person camera through GetDeltaX and GetDeltaY, and tilts the selected
 * mode's target to match.
 */
#include "game/battle/player/FPSCamera.h"

#include "framework/input/InputManager.h"

namespace Thalor::Game {

using namespace Framework::TouchInput;

void FPSCamera::Start()
{
    m_Drag.Drag.Add(
        this, [this](GestureDetector&, const DragGestureEventArgs& args) { m_DeltaDrag = args.DeltaTranslation; });
    InputManager::Add(m_Drag);
}

void FPSCamera::Update()
{
    TPSCamera::Update();
    // Follows the base's Update to use this frame's pitch; the target keeps its own yaw.
    if (Transform* target = SelectedMode() ? SelectedMode()->Target.Get() : nullptr)
        target->SetLocalEulerAngles({Pitch(), target->LocalEulerAngles().y, 0});
}

void FPSCamera::OnDestroy()
{
    // The detector is a member, so it must leave the InputManager before it dies.
    InputManager::Remove(m_Drag);
    TPSCamera::OnDestroy();
}

}  // namespace Thalor::Game
