/*
 * Runs start-up as two tasks side by side: one settles the profile, the other loads the menu scene
 * without letting it open. The sign-in task goes through TryAgain and the two service callbacks,
 * and each branch ends in Continue. That settles the update question, prepares the profile and
 * starts LoadMenu, where both tasks meet. The flags m_IsSignInOver and m_IsLeaving keep late
 * answers and repeated calls from running a stage twice.
 */
#include "game/startup/InitializeGame.h"

#include "ads/houseads/MarketUtility.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/services/Services.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/feeds/AppSetting.h"
#include "game/ads/ProductsAdvertimentManager.h"
#include "game/core/Analytics.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/core/profile/SaveGame.h"
#include "online/servercontrol/AppVersionManager.h"
#include "online/servercontrol/CloudInterface.h"
#include "plugins/AndroidUtil.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

using namespace Framework;
using Plugins::GooglePlayServiceInterface;
using ServerControl::AppVersionManager;

namespace {

// Seconds.
constexpr float SignInDelay = 0.2f;
constexpr float MenuLoadDelay = 1;
constexpr float MenuPollInterval = 1;
constexpr float SyncPollInterval = 0.5f;

/// Only a phone has the market's app; elsewhere its web page stands in.
void OpenStorePage()
{
    using namespace Advertisement;
    // The same package name serves both ways; an empty address opens nothing.
    const std::string package = Plugins::AndroidUtil::GetPackageName();
    if (Services::Get().Android)
        MarketUtility::OpenPage(package, Framework::AppSetting::Market);
    else if (const std::string page = MarketUtility::GetURL(package, Framework::AppSetting::Market); !page.empty())
        Device::OpenUrl(page);
}

}  // namespace

void InitializeGame::Start()
{
    MenuManager::Start();
    // The handlers are in place before Init can ask for a sign-in, so no answer goes unheard.
    if (const auto games = GooglePlayServiceInterface::Instance()) {
        games->AuthenticateResult.Add(this, &InitializeGame::Google_AuthenticateResult);
        games->GameLoaded.Add(this, &InitializeGame::Google_GameLoaded);
    }
    ShowHouseAd();
    m_DelayTW.Begin(MinDuration);
    StartTask(Init());
    // Init begins with a wait, so this cannot hide the busy mark that TryAgain shows later.
    Loading->SetActive(false);
    StartTask(StartLoadMenu());
}

// Without an ad manager or a picture the background is left as it was, and no view is counted.
void InitializeGame::ShowHouseAd()
{
    const auto ads = ProductsAdvertimentManager::Instance();
    const std::shared_ptr<Sprite> picture = ads ? Sprite::FromTexture(ads->GetAppImage()) : nullptr;
    if (!picture)
        return;
    Background->Sprite = picture;
    Background->GetObject().SetActive(true);
    Analytics::AdView(ads->GetAppName());
}

void InitializeGame::Update()
{
    MenuManager::Update();
    // Running out of time counts as a failed sign-in. The timer covers both the sign-in and the
    // cloud's answer, so this also ends a wait for a saved game.
    if (m_AuthenticateTW.IsEnabledAndOver()) {
        m_AuthenticateTW.End();
        Google_AuthenticateResult(false);
    }
}

// Takes back the handlers that Start added, so that the service keeps no callback to this object.
void InitializeGame::UnhookEvents()
{
    MenuManager::UnhookEvents();
    if (const auto games = GooglePlayServiceInterface::Instance()) {
        games->AuthenticateResult.RemoveAll(this);
        games->GameLoaded.RemoveAll(this);
    }
}

Coroutine InitializeGame::Init()
{
    co_await WaitSeconds(SignInDelay);
    if (PrefsData::AutoSignIn)
        TryAgain();
    else
        Continue();
}

// Runs up to twice in a normal sign-in: first to ask for it, then from Google_AuthenticateResult
// to fetch the saved game. The timer goes on between the two, so a sign-in that takes 12 of the 30
// seconds leaves 18 for the cloud.
void InitializeGame::TryAgain()
{
    const auto games = GooglePlayServiceInterface::Instance();
    if (!games)
        return Continue();

    if (!games->IsAuthenticated()) {
        games->SignIn();
        m_AuthenticateTW.Begin(SignInTimeOut);
        Loading->SetActive(true);
        return ShowStatus("Authenticating");
    }

    // A player who arrives signed in must not wait for a silent cloud for ever either.
    if (!m_AuthenticateTW.IsEnabled())
        m_AuthenticateTW.Begin(SignInTimeOut);
    SaveGame& saves = *SaveGame::MyInstance();
    // The profile is chosen before its save slot is read for the request.
    saves.SelectProfileByGoogleId(games->UserId());
    games->LoadGame(saves.SaveSlot());
    ShowStatus("LoadingSaveData");
    // An address already in the profile is kept.
    if (Profile& profile = saves.GetProfile(); profile.Email->value_or("").empty())
        profile.Email = games->UserEmail();
}

void InitializeGame::Google_AuthenticateResult(bool success)
{
    // A success that comes after the time-out would otherwise start the cloud request anew while
    // the menu is on its way.
    if (m_IsSignInOver)
        return;
    if (success)
        return TryAgain();
    Loading->SetActive(false);
    Continue();
}

void InitializeGame::Google_GameLoaded(SavedGameRequestStatus status, const SavedGameMetadata&, ByteSpan data)
{
    // Data that comes too late is dropped, since it would replace a profile that is already in
    // use.
    if (m_IsSignInOver)
        return;
    const bool success = status == SavedGameRequestStatus::Success;
    if (success)
        SaveGame::MyInstance()->LoadProfile(data);
    ShowStatus(success ? "GameLoadSuccess" : "GameLoadFailed");
    Loading->SetActive(false);
    // A failed load goes on as well, with the profile selected in TryAgain.
    Continue();
}

void InitializeGame::Continue()
{
    // Stopped first, so that Update cannot report a time-out while the update dialog is open.
    m_AuthenticateTW.End();
    m_IsSignInOver = true;
    // A second call, such as one after a clock sync, must not start LoadMenu twice.
    if (m_IsLeaving)
        return;
    if (!m_AskForNewVersion && AppVersionManager::HasNewVersion())
        return OfferUpdate();

    m_IsLeaving = true;
    Loading->SetActive(false);
    PrepareProfile();
    // Only the rest of the minimum time is waited for: if all this took 2 of 5 seconds, about 3
    // are left.
    StartTask(LoadMenu(m_DelayTW.TimeLeft()));
}

/// A forced update is asked for again and again: the only way past it is out of the game.
void InitializeGame::OfferUpdate()
{
    using UI::DialogResult;
    const bool force = AppVersionManager::ForceUpgradeToThisVersion();
    // Set only for an optional update, so the next Continue passes on to the menu. After a forced
    // one it stays false, and Continue leads back here.
    m_AskForNewVersion = !force;
    Info->Text.clear();

    const auto answered = [self = Ref<InitializeGame>(this), force](DialogResult answer) {
        if (answer == DialogResult::Yes)
            OpenStorePage();
        if (force)
            Application::Quit();
        // The answer comes long after this function has returned, so the reference is tested
        // before use.
        if (self)
            self->Continue();
    };
    AskDialog->ShowDialog(Localization::GetText("Upgrade"),
                          Localization::GetText(force ? "NewVersionForceMSG" : "NewVersionMSG"), answered,
                          {{Localization::GetText("Yes"), DialogResult::Yes},
                           {Localization::GetText(force ? "Quit" : "No"), DialogResult::No}});
}

// Runs once, just before leaving, when no cloud answer can change the profile any more. The clock
// comes first because the economy depends on it.
void InitializeGame::PrepareProfile()
{
    // With no time service, the economy runs on the device's clock.
    if (UniversalTime& clock = *UniversalTime::Instance(); !clock.IsSynced())
        clock.Sync(Calendar::UtcNow());

    SaveGame& saves = *SaveGame::MyInstance();
    if (!saves.IsDatabaseLoaded())
        saves.LoadDatabase();
    PrefsData::FirstTime = false;
    // An account id is requested only for a profile that has none yet.
    if (const auto account = ServerControl::CloudInterface::Instance(); account && saves.GetProfile().UserId->empty())
        account->RequestId();
}

// The load starts after the fade-in and one more second. Activation is held back so that the menu
// cannot replace this screen before LoadMenu allows it.
Coroutine InitializeGame::StartLoadMenu()
{
    co_await WaitSeconds(FadeScreen->FadeInTime + MenuLoadDelay);
    m_LoadScene = Scenes::LoadAsync(SceneNames::MainMenu);
    m_LoadScene->SetAllowActivation(false);
}

Coroutine InitializeGame::LoadMenu(float delay)
{
    co_await WaitSeconds(delay);
    // m_LoadScene is empty until StartLoadMenu has finished its own wait, so it is tested before
    // its progress is read.
    while (!m_LoadScene || m_LoadScene->Progress() < SceneLoad::ReadyProgress)
        co_await WaitSeconds(MenuPollInterval);

    FadeScreen->FadeToOne();
    // The scene changes only after the full length of the fade, when the screen is covered.
    co_await WaitSeconds(FadeScreen->FadeOutTime);
    m_LoadScene->SetAllowActivation(true);
}

void InitializeGame::TryConnectServer()
{
    Loading->SetActive(true);
    ShowStatus("TryServerC");
    UniversalTime::Instance()->Sync();
    StartTask(ContinueAfterSync());
}

Coroutine InitializeGame::ContinueAfterSync()
{
    // Waits before the first look, so the sync has half a second to get going. Success or failure
    // makes no difference: PrepareProfile falls back on the device's clock.
    do
        co_await WaitSeconds(SyncPollInterval);
    while (UniversalTime::Instance()->IsBusy());
    Continue();
}

void InitializeGame::Quit()
{
    Application::Quit();
}

void InitializeGame::ShowStatus(std::string_view key)
{
    Info->Text = Localization::GetText(key);
}

}  // namespace Thalor::Game
