#include "game/menus/pages/Identity.h"

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiText.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefsStore.h"
#include "framework/ui/InOutTransform.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/core/profile/SaveGame.h"
#include "online/servercontrol/UserId.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

using Plugins::GooglePlayServiceInterface;

void GooglePlayButton::Click()
{
    if (!GooglePlayServiceInterface::Instance())
        return;
    PrefsData::AutoSignIn = true;
    SaveGame::MyInstance()->Save();
    Scenes::Load(SceneNames::InitGame);
}

void GooglePlayButton::Start()
{
    constexpr float FirstCheck = 0.1f;
    m_TW.Begin(FirstCheck);
    GetObject().Require<UiButton>().Clicked.Add(this, &GooglePlayButton::Click);
}

void GooglePlayButton::Update()
{
    constexpr float CheckInterval = 1;
    if (!m_TW.IsOver())
        return;
    if (const auto service = GooglePlayServiceInterface::Instance(); service && service->IsAuthenticated())
        GetObject().SetActive(false);
    m_TW.Begin(CheckInterval);
}

void GoogleSaveUI::Start()
{
    if (const auto service = GooglePlayServiceInterface::Instance()) {
        service->GameSaved.Add(this, [this](SavedGameRequestStatus status, const SavedGameMetadata&) {
            StartTask(Show(status == SavedGameRequestStatus::Success));
        });
    }
}

void GoogleSaveUI::Update()
{
    if (Where)
        FollowSlideSpot(GetObject(), Where());
}

Coroutine GoogleSaveUI::Show(bool success)
{
    constexpr float SlideIn = 0.7f;
    constexpr float Stay = 2;
    constexpr float SlideOut = 1;

    if (!success) {
        // The cloud copy goes with a save to this device. When the device could not hold that save either, the store's
        // notice tells the player so, and one failure is told once; so wait until the store knows.
        const double patience = Time::RealNow() + LongestWaitForTheStore;
        while (PrefsStore::Get().IsWriting() && Time::RealNow() < patience)
            co_await WaitNextFrame();
        if (PrefsStore::Get().IsFailing())
            co_return;
    }
    // The verdict is in place before the notice moves, so that no empty plate slides in.
    HideVerdict();
    (success ? Success : Failed)->SetActive(true);
    GetObject().Require<Framework::UI::InOutTransform>().In();
    co_await WaitSeconds(SlideIn);
    co_await WaitSeconds(Stay);
    GetObject().Require<Framework::UI::InOutTransform>().Out();
    co_await WaitSeconds(SlideOut);
    HideVerdict();
}

void GoogleSaveUI::HideVerdict()
{
    Success->SetActive(false);
    Failed->SetActive(false);
}

void UserIdText::OnEnable()
{
    const std::string& id = SaveGame::MyInstance()->GetProfile().UserId;
    GetObject().Require<UiText>().Text = id.empty() ? "" : "id: " + ServerControl::UserId::Encode(id);
}

}  // namespace Thalor::Game
