#include "game/startup/InitialGraphicPerformance.h"

#include "engine/input/Input.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "framework/modules/ShowFPS.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MenuManager.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/core/GlobalSettings.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/SharedMenu.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

/// Seconds. The first frames of a scene are slow on any machine.
constexpr float SettlingTime = 1;

/// The question goes before any lesson or dialog that comes later, and after those already on the screen.
bool IsScreenFreeFor(const Component& question)
{
    const Ref<UI::MenuManager>& menu = SharedMenu::Instance()->ActiveMenu();
    return menu && menu->IsScreenFree() && !UI::MenuManager::IsReservedBefore(&question);
}

/// A question that came up under a finger would take the touch that was meant for what lay beneath, and one asked
/// while the screen fades in or out would be half seen or lost with the scene. So it waits for a still, clear menu.
bool IsPlayerBusy()
{
    const Ref<Framework::Fading>& cover = SharedMenu::Instance()->Fading;
    return Input::AnyRealTouch() || (cover && (cover->Alpha() > 0 || cover->IsFading()));
}

/// Whether the entry asks more of the machine than the settings do, and so is an offer of richer pictures.
bool IsRicherThanSettings(const InitialGraphicPerformance::Quality& quality)
{
    const Settings& settings = Global::Instance()->GetSettings();
    if (quality.QualityLevel != *settings.QualityLevel)
        return quality.QualityLevel > *settings.QualityLevel;
    return quality.Screen > *settings.ScreenQuality;
}

}  // namespace

bool InitialGraphicPerformance::Quality::IsDifferentWithSettings() const
{
    const Settings& settings = Global::Instance()->GetSettings();
    const bool hasShadows = *settings.Shadows != ShadowQuality::Disable;
    return *settings.QualityLevel != QualityLevel || *settings.ScreenQuality != Screen || hasShadows != DynamicShadow ||
           *settings.Bloom != Bloom;
}

void InitialGraphicPerformance::Quality::Apply() const
{
    GlobalSettings& global = *GlobalSettings::MyInstance();
    Settings& settings = global.GetSettings();
    settings.QualityLevel = QualityLevel;
    settings.ScreenQuality = Screen;
    settings.Shadows = DynamicShadow ? ShadowQuality::All : ShadowQuality::Disable;
    settings.Bloom = Bloom;
    CheckBloomOnStart::TryApply();
    settings.ApplyQualitySettings(true);
    global.SaveSettings();
}

/// Before the first frame, so that no lesson of the menu's start comes first.
void InitialGraphicPerformance::OnCreate()
{
    if (!PrefsData::PerformanceChecked)
        UI::MenuManager::Reserve(*this);
}

void InitialGraphicPerformance::OnDisable()
{
    UI::MenuManager::Release(*this);
}

void InitialGraphicPerformance::Start()
{
    if (PrefsData::PerformanceChecked)
        return GetObject().SetActive(false);
    FPS->GetObject().SetActive(true);
    m_DelayStartTW.Begin(SettlingTime);
    m_TotalFPS = m_FrameCount = 0;
}

void InitialGraphicPerformance::Update()
{
    Measure();
    if (!m_AnalizeFinished || !IsScreenFreeFor(*this) || IsPlayerBusy())
        return;
    PrefsData::PerformanceChecked = true;
    Propose();
    GetObject().SetActive(false);
}

void InitialGraphicPerformance::Measure()
{
    if (m_DelayStartTW.IsEnabledAndOver()) {
        m_DelayStartTW.End();
        m_CheckTW.Begin(AnalizeTime);
    }
    if (!m_CheckTW.IsEnabled())
        return;
    m_TotalFPS += FPS->FPS();
    ++m_FrameCount;
    if (m_CheckTW.IsOver()) {
        m_CheckTW.End();
        m_AnalizeFinished = true;
    }
}

void InitialGraphicPerformance::Propose() const
{
    const int32_t average = m_FrameCount > 0 ? m_TotalFPS / m_FrameCount : 0;
    const auto suitable = std::ranges::find_if(
        Qualities, [&](const Quality& quality) { return quality.MinFps <= average && average <= quality.MaxFps; });
    if (suitable == Qualities.end() || !suitable->IsDifferentWithSettings())
        return;
    const std::string_view question = IsRicherThanSettings(*suitable) ? "AskPrfRicherMSG" : "AskPrfMSG";
    SharedMenu::Instance()->AskDialog->ShowDialog({}, Localization::GetText(question),
                                                  [quality = *suitable](UI::DialogResult answer) {
                                                      if (answer == UI::DialogResult::Yes)
                                                          quality.Apply();
                                                  });
}

}  // namespace Thalor::Game
