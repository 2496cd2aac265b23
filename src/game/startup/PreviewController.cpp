/*
 * Plays a short scene driven by three timers. The first sends the figure on its way; the trigger
 * at the bottom then calls ShowName, which starts the other two, one for the name and one for the
 * music. When the music timer ends, the battle is started.
 */
#include "game/startup/PreviewController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/Template.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "game/core/GameDatabase.h"
#include "game/core/GlobalSettings.h"
#include "game/enemies/EnemyPreviewController.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float SpotlightTimeScale = 0.1f;
/// Seconds of the music that the slow motion and the fade take up.
constexpr float MusicTail = 4;

}  // namespace

void PreviewController::Start()
{
    m_Audio = GetObject().Require<AudioSource>();
    m_PostProcessing = Camera::Main()->GetObject().Require<PostProcessing>();
    // Switches the grading too, so the post-processing must have been fetched by now.
    SetSpotlight(false);
    m_DelayTW.Begin(Delay);

    GameDatabase& database = *GameDatabase::Instance();
    m_Entity = database.GetEnemy(database.GetIntroducedEnemyInThisAttack());
    Fading->FadeToZero(true);
}

void PreviewController::Update()
{
    if (m_DelayTW.IsEnabledAndOver()) {
        m_DelayTW.End();
        SendFigure();
    }
    if (m_ShowNameTW.IsEnabledAndOver()) {
        m_ShowNameTW.End();
        SetSpotlight(false);
    }
    if (m_MusicTW.IsEnabledAndOver()) {
        m_MusicTW.End();
        // The time scale is global, and with a short clip the spotlight may still be on; the
        // battle must not begin in slow motion.
        Time::SetScale(1);
        GlobalSettings::StartGame(Fading, false);
    }
}

void PreviewController::SendFigure()
{
    if (const Template* figure = m_Entity->GetPreviewPrefab())
        m_Preview = figure->Instantiate(StartPoint->Position(), StartPoint->Rotation()).Get<EnemyPreviewController>();
    if (m_Preview)
        m_Preview->Go(StartPoint->Position(), EndPoint->Position(), StartPoint->EulerAngles());
}

void PreviewController::ShowName()
{
    // Counted in real time, since the slowed clock would stretch 2.5 seconds to 25.
    m_ShowNameTW.Begin(ShowTime, true);
    NameText->Text = Localization::GetText(m_Entity->NameKey);
    SetSpotlight(true);

    m_Audio->Stop();
    Global::Instance()->PlayOneShot(m_Audio, ShowClip, SoundCategory::Music);
    // This one counts game time. A clip of 10 seconds sets it to 6, of which the 2.5 slow seconds
    // use up only 0.25, so it ends after about 8.25 real seconds and leaves 1.75 of music for the
    // fade.
    m_MusicTW.Begin(ShowClip->Length() - MusicTail);
    if (m_Preview)
        m_Preview->ShowName();
}

void PreviewController::SetSpotlight(bool on)
{
    NameText->GetObject().SetActive(on);
    m_PostProcessing->ColorGrading.Enabled = on;
    Time::SetScale(on ? SpotlightTimeScale : 1);
}

bool PreviewShowTrigger::OnEnter(Collider&)
{
    PC->ShowName();
    return true;
}

}  // namespace Thalor::Game
