/*
 * Drives the HUD's small size effects, each from its own clock. HeartPoundingText beats by font
 * size and hides its object when done, while HeartPoundingTransform beats by local scale and only
 * disables itself. HeartPoundingTimer sets off the latter at random intervals, and ScaleIn plays
 * once each time it is enabled.
 */
#include "engine/core/Random.h"
#include "game/battle/hud/HeartPoundingText.h"
#include "game/battle/hud/HeartPoundingTransform.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/hud/ScaleIn.h"

namespace Thalor::Game {

void HeartPoundingText::OnCreate()
{
    m_Text = GetObject().Require<UiText>();
    m_Outline = GetObject().Get<UiOutline>();
    m_Fading = GetObject().Get<Framework::Fading>();
    m_Text->Text.clear();
    GetObject().SetActive(false);
}

void HeartPoundingText::Show(std::string text)
{
    GetObject().SetActive(true);
    // Below a hidden parent it may not have been created yet.
    if (!m_Text)
        return;
    m_Text->Text = std::move(text);
    m_Timer = 0;
    // Measured anew for each text, so a change of screen size takes effect at the next Show.
    m_FontSize = FontSizeFactor * HudTools::ScreenUnit();
    m_OutlineSize = OutlineSizeFactor * HudTools::ScreenUnit();
    if (m_Fading)
        m_Fading->FadeToZero(true);
    // Needed even when EnableScale is false: Update then leaves the size alone, and this call
    // alone sets it.
    Apply();
}

void HeartPoundingText::Update()
{
    m_Timer += Time::Delta();
    if (EnableScale)
        Apply();
    if (m_Timer > Duration())
        GetObject().SetActive(false);
}

void HeartPoundingText::Apply()
{
    const float scale = Scale.Evaluate(m_Timer);
    // Whole font sizes only: a scale of 1.25 on a size of 30 gives 37, not 37.5. The outline is
    // not rounded.
    m_Text->FontSize = std::floor(scale * m_FontSize);
    if (m_Outline)
        m_Outline->EffectDistance = Vector2(1, -1) * scale * m_OutlineSize;
}

void HeartPoundingTransform::Pound()
{
    SetEnabled(true);
    m_Timer = 0;
    Apply();
}

void HeartPoundingTransform::Update()
{
    m_Timer += Time::Delta();
    Apply();
    if (m_Timer > Duration())
        SetEnabled(false);
}

void HeartPoundingTransform::Apply()
{
    GetTransform().SetLocalScale(Vector3(Scale.Evaluate(m_Timer)));
}

void HeartPoundingTimer::Start()
{
    m_Transform = GetObject().Get<HeartPoundingTransform>();
    Wait();
}

void HeartPoundingTimer::Update()
{
    if (!m_TW.IsOver())
        return;
    // The waits go on even if the object has no HeartPoundingTransform.
    Wait();
    if (m_Transform)
        m_Transform->Pound();
}

void HeartPoundingTimer::Wait()
{
    m_TW.Begin(Random::Range(MinInterval, MaxInterval));
}

void ScaleIn::OnEnable()
{
    if (auto* fading = GetObject().Get<Framework::Fading>())
        fading->FadeToOne(true);
    m_Scale.Begin(Scale, 1, Duration);
}

void ScaleIn::Update()
{
    if (!m_Scale.IsEnabled())
        return;
    if (m_Scale.IsOver())
        m_Scale.End();
    GetTransform().SetLocalScale({Vector2(m_Scale.Value()), 1});
}

}  // namespace Thalor::Game
