/*
 * Waits for the fade-in, then watches the pad for a new touch. The first one places the print,
 * marks the profile and starts a short timer, at whose end the next scene is loaded. Whether the
 * print's object is active serves as the state: hidden means still waiting, shown means done.
 */
#include "game/startup/Intro.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/input/InputManager.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"
#include "game/startup/ShakeRectTransform.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float PrintReach = 0.1f;  ///< Shares of the screen, either way.
constexpr float ShakeSeconds = 0.6f;
constexpr float ShakeAmount = 0.015f;
// Longer than the shake, so the jolt ends before the scene goes.
constexpr float SecondsToLeave = 1;

}  // namespace

void Intro::Start()
{
    Finger->GetObject().SetActive(false);
    m_DelayTW.Begin(Fading->FadeInTime);
}

void Intro::Update()
{
    if (m_DelayTW.IsOver() && !Finger->GetObject().IsActive())
        WatchPad();

    if (m_LoadTW.IsEnabledAndOver()) {
        // Ended before loading, so the load is requested only once.
        m_LoadTW.End();
        SceneLoadManager::Instance()->FadeScreen = Fading;
        SceneLoadManager::Instance()->Load(SceneNames::InitGame);
    }
}

/// The pad is measured each time, since the window's size and the language both move it.
void Intro::WatchPad()
{
    const TouchInput::TouchQuery touches =
        TouchInput::InputManager::Instance()->GetFreeTouches(TouchPhase::Began, FingerArea->ScreenRect());
    if (const TouchInput::TouchState* touch = touches.First())
        LeavePrint(touch->Position);
}

void Intro::LeavePrint(Vector2 screenPosition)
{
    const Vector2 share = screenPosition / Screen::Size();
    // Anchors are shares of the parent: a touch in the middle of the screen gives 0.4 to 0.6 on
    // both axes.
    Finger->SetAnchors(share - PrintReach, share + PrintReach);
    Finger->GetObject().SetActive(true);
    Shake->Shake(ShakeSeconds, ShakeAmount);
    m_LoadTW.Begin(SecondsToLeave);
    // Splash reads this flag and then leads past the intro.
    SaveGame::MyInstance()->GetProfile().FingerPrint = true;

    auto& audio = GetObject().Require<AudioSource>();
    audio.Stop();
    Global::Instance()->PlayOneShot(audio, FingerSound, SoundCategory::FX);
}

}  // namespace Thalor::Game
