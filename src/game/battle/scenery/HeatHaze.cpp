/*
 * Draws the main camera's view a second time into a texture and puts that texture on the effects'
 * materials. HeatHazeCamera makes a new texture when the screen size changes, and each
 * HeatHazeEffect compares it with the one it last set at every physics step, so a new one is
 * picked up without an event.
 */
#include "game/battle/scenery/HeatHaze.h"

#include "engine/render/Renderer.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Game {

void HeatHazeCamera::Start()
{
    s_Instance = this;
    m_Camera = GetObject().Require<Camera>();
    FitTargetToScreen();
}

void HeatHazeCamera::Update()
{
    FitTargetToScreen();
}

void HeatHazeCamera::FitTargetToScreen()
{
    if (m_ScreenSizeChange.IsChanged())
        m_Camera->TargetTexture =
            std::make_shared<RenderTexture>(m_ScreenSizeChange.Width(), m_ScreenSizeChange.Height());
}

void HeatHazeCamera::OnBeforeRender()
{
    // The view is copied right before rendering, so that movement of the main camera earlier in
    // the frame is included.
    const Camera* main = Camera::Main();
    if (!main || !m_Camera)
        return;
    GetTransform().SetPose(main->GetTransform().Position(), main->GetTransform().Rotation());
    m_Camera->FieldOfView = main->FieldOfView;
    m_Camera->NearClip = main->NearClip;
    m_Camera->FarClip = main->FarClip;
}

void HeatHazeEffect::Start()
{
    m_Material = GetObject().Require<Renderer>().OwnMaterial();
}

void HeatHazeEffect::PhysicsUpdate()
{
    const Ref<HeatHazeCamera> haze = HeatHazeCamera::Instance();
    // Instance is set in the camera's own Start, so an effect can step before there is one.
    if (!haze)
        return;
    if (!Framework::Global::Instance()->GetSettings().Bloom)
        m_Material->SetInt(m_UsesImageEffects, 0);
    if (const auto& picture = haze->GetCamera()->TargetTexture; picture != m_RenderTexture) {
        m_RenderTexture = picture;
        m_Material->SetMainTexture(picture);
    }
}

}  // namespace Thalor::Game
