/*
 * Gathers small scene components that do not call one another. Those that need something from
 * their object or the scene look it up in Start, and test for it before use, since it may be
 * absent.
 */
#include "game/devtools/SceneAids.h"

#include "engine/animation/Animator.h"
#include "engine/imgui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/battle/player/CameraMode.h"

namespace Thalor::Game {

void FreezeCharacter::Start()
{
    m_Animator = GetObject().Get<Animator>();
    if (!m_Animator)
        return;
    // The pose is advanced before the speed drops to 0; UpdateAnimation likewise raises the speed
    // around its own step.
    m_Animator->Advance(Time);
    m_Animator->Speed = 0;
}

void FreezeCharacter::UpdateAnimation(float deltaTime)
{
    // Cuts a step back so that Time cannot fall below 0: at 0.5, a step of -0.8 becomes -0.5.
    deltaTime = std::max(deltaTime, -Time);
    Time += deltaTime;
    if (!m_Animator)
        return;
    m_Animator->Speed = 1;
    m_Animator->Advance(deltaTime);
    m_Animator->Speed = 0;
}

void RagdollerSwitchButton::Start()
{
    m_Ragdoller = GetObject().Get<Framework::AnimatorRagdoller>();
}

void RagdollerSwitchButton::OnGui()
{
    if (Gui::Button(Position, "Toggle") && m_Ragdoller)
        m_Ragdoller->Toggle();
}

void RenderManager::Start()
{
    m_Renderes.clear();
    // Renderers that appear after this are not in the list, so Percent does not affect them.
    for (Renderer* renderer : Scenes::FindAll<Renderer>(Search::IncludeInactive))
        m_Renderes.emplace_back(renderer);
}

void RenderManager::Update()
{
    if (Percent == m_PrePercent)
        return;
    m_PrePercent = Percent;
    const float shown = Percent * float(m_Renderes.size());
    // With 10 renderers and Percent 0.25, shown is 2.5 and indexes 0, 1 and 2 stay on; a Percent
    // of 0 turns all of them off.
    for (size_t index = 0; index < m_Renderes.size(); ++index)
        if (m_Renderes[index])
            m_Renderes[index]->SetEnabled(shown > float(index));
}

void RenderManager::ToggleHUD()
{
    m_HudEnable = !m_HudEnable;
    for (const Ref<SceneObject>& hud : HUDs)
        if (hud)
            hud->SetActive(m_HudEnable);
}

void StartCamera::Start()
{
    if (auto* mode = GetObject().Get<CameraMode>())
        mode->Apply();
}

void TestObject::OnCreate()
{
    GetObject().SetActive(false);
}

void TestHudDamage::Update()
{
    m_IsPointerHeld = Input::IsHeld(Key::MouseLeft);
}

}  // namespace Thalor::Game
