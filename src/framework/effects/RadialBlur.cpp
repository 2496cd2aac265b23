#include "framework/effects/RadialBlur.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float SwitchOffDelay = 2;

bool IsAllowedBySettings()
{
    const Ref<Global> global = Global::Instance();
    return !global || global->GetSettings().RadialBlur;
}

/// The middle of the screen for a point that is level with the camera, and so has no place on it.
Vector2 NearestScreenShare(Vector3 position)
{
    constexpr Vector2 Middle{0.5f};
    const Camera* camera = Camera::Main();
    if (!camera)
        return Middle;
    const Vector3 point = camera->WorldToViewportPoint(position);
    return point.z == 0 ? Middle : glm::clamp(Vector2(point), 0.0f, 1.0f);
}

}  // namespace

void RadialBlurCameraEffect::OnCreate()
{
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    if (!RelativeTo)
        RelativeTo = GetTransform();
}

void RadialBlurCameraEffect::Start()
{
    if (BlurShader && BlurShader->IsSupported())
        m_Material.emplace(BlurShader);
    SetEnabled(false);
}

void RadialBlurCameraEffect::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void RadialBlurCameraEffect::Blur(Vector3 position, float time)
{
    if (!m_Material || !IsAllowedBySettings())
        return;
    const float distance = glm::distance(RelativeTo ? RelativeTo->Position() : GetTransform().Position(), position);
    if (distance >= Range)
        return;

    const float nearness = 1 - distance / Range;
    m_Smoothing.SmoothTime = Smoothing;
    m_DistanceSmoothing.Reset(nearness * UVDistance);
    m_StrengthSmoothing.Reset(nearness * Strength);
    m_Parameters = Vector4(m_DistanceSmoothing.Current(), m_StrengthSmoothing.Current(), NearestScreenShare(position));
    m_BlurTimeTW.Begin(time);
    m_DisableTimeTW.End();
    SetEnabled(true);
}

void RadialBlurCameraEffect::Update()
{
    if (m_BlurTimeTW.IsEnabledAndOver()) {
        m_DistanceSmoothing.Target = m_StrengthSmoothing.Target = 0;
        m_DisableTimeTW.Begin(SwitchOffDelay);
        m_BlurTimeTW.End();
    }
    m_Parameters.x = m_DistanceSmoothing.Update(m_Smoothing);
    m_Parameters.y = m_StrengthSmoothing.Update(m_Smoothing);
    if (m_DisableTimeTW.IsEnabledAndOver()) {
        m_Parameters.x = m_Parameters.y = 0;
        m_DisableTimeTW.End();
        SetEnabled(false);
    }
}

void RadialBlurCameraEffect::OnRenderImage(const RenderTexture& source, const RenderTexture& destination)
{
    if (m_Material)
        m_Material->SetVector("_Parameters", m_Parameters);
    Graphics::Blit(source, destination, m_Material ? &*m_Material : nullptr);
}

void RadialBlur::OnEnable()
{
    if (const Ref<RadialBlurCameraEffect> effect = RadialBlurCameraEffect::Instance())
        effect->Blur(GetTransform().Position(), Time);
}

}  // namespace Thalor::Framework::Effects
