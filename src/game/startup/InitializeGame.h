#pragma once

#include "engine/core/Bytes.h"
#include "engine/scene/Scene.h"
#include "engine/services/GamesRecords.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MenuManager.h"

namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Game {

/// Marks the object that comes before all others. It has no behaviour.
class GameEarlyInitializer : public Component {};

/// The start-up screen. It signs in, takes a newer profile from the cloud, offers an update and loads the economy, and
/// then opens the menu, which it has been loading meanwhile. Whatever fails, the game goes on with the local profile.
class InitializeGame : public Framework::UI::MenuManager {
public:
    static constexpr float SignInTimeOut = 30;  ///< Seconds, for the sign-in and the cloud's answer together.

    float MinDuration = 5;     ///< Seconds for which the screen stays at least.
    Ref<UiText> Info;          ///< The status line.
    Ref<UiImage> Background;   ///< Takes the picture of a house ad, when there is one, and is then activated.
    Ref<SceneObject> Loading;  ///< The busy mark.
    Ref<Framework::UI::Dialog> AskDialog;
    Ref<Framework::Fading> FadeScreen;

    /// Signs in or, once signed in, asks for the cloud profile.
    void TryAgain();
    /// Where every way through the sign-in ends. Answers that come after it are ignored.
    void Continue();
    /// Continues once the clock has asked its time service.
    void TryConnectServer();
    void Quit();

protected:
    void Start() override;
    void Update() override;
    void UnhookEvents() override;

private:
    void Google_AuthenticateResult(bool success);
    void Google_GameLoaded(SavedGameRequestStatus status, const SavedGameMetadata& game, ByteSpan data);
    void ShowHouseAd();
    void ShowStatus(std::string_view key);
    void OfferUpdate();
    void PrepareProfile();

    Coroutine Init();
    Coroutine StartLoadMenu();
    Coroutine LoadMenu(float delay);
    Coroutine ContinueAfterSync();

    Framework::TimeWatch m_DelayTW;
    Framework::TimeWatch m_AuthenticateTW;
    std::optional<SceneLoad> m_LoadScene;
    bool m_AskForNewVersion = false;  ///< The optional update has been offered.
    bool m_IsSignInOver = false;
    bool m_IsLeaving = false;
};

}  // namespace Thalor::Game
