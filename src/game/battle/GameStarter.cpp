/*
 * Plays the scripted run to the post and then hands the battle to the player. PlayIntro awaits its
 * steps in turn: the weapon is placed, camera and arms are mounted, the walker runs, Arrive undoes
 * the mounting and BeginBattle switches on the waves. The order matters, since MountCamera stores
 * the parent that Arrive gives back. Controls stay off from the start until BeginBattle, and the
 * music cues Start, Slow and End mark the stages.
 */
#include "game/battle/GameStarter.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioController.h"
#include "framework/cameras/CameraShake.h"
#include "framework/input/InputManager.h"
#include "game/ads/InterstitialUI.h"
#include "game/audio/AudioControllerSoundVolume.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/ArmsController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/Resources.h"
#include "game/core/profile/SaveGame.h"
#include "game/paths/PlayerAttackPoints.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

// Seconds
constexpr float AfterWeapon = 0.2f;
constexpr float AfterMount = 0.1f;
constexpr float AfterFirstCue = 0.2f;
constexpr float AfterSettingOff = 0.5f;
constexpr float PollInterval = 0.1f;
constexpr float SettleTime = 3;
constexpr float ArmsRiseTime = 2;

constexpr float LastStride = 0.8f;  ///< Metres from the post at which the arms stop pumping.
constexpr float SettledVolume = 0.2f;
constexpr float ArmsRiseNearClip = 0.7f;  ///< Hides the shoulders while the arms come up to the gun.

SceneObject& CameraObject()
{
    return PlayerCamera::Instance()->GetObject();
}

void EnableControls(bool enable)
{
    TouchInput::InputManager::Instance()->SetEnabled(enable);
    Hud::Instance()->Panel->SetActive(enable);
}

}  // namespace

void GameStarter::Start()
{
    StartTask(PlayIntro());
}

Coroutine GameStarter::PlayIntro()
{
    EnableControls(false);
    co_await WaitEndOfFrame();
    PlaceWeapon();
    co_await WaitSeconds(AfterWeapon);
    MountCamera();
    co_await WaitSeconds(AfterMount);
    Cue("Start");
    co_await WaitSeconds(AfterFirstCue);
    co_await RunToPost();
    Arrive();
    co_await WaitSeconds(SettleTime);
    co_await BeginBattle();

    // Reached only once the arms are up and the battle runs; without an InterstitialUI it is
    // skipped.
    if (const Ref<InterstitialUI> videos = InterstitialUI::MyInstance())
        videos->SetActiveZone(videos->SaveMeZone());
}

void GameStarter::PlaceWeapon()
{
    const GameDatabase& database = *GameDatabase::Instance();
    Profile& profile = SaveGame::MyInstance()->GetProfile();
    // Raises an id below the smallest weapon's: with a smallest id of 1, a 0 becomes 1. As profile
    // is a reference, the change stays in the profile.
    if (profile.SelectedWP < database.MinWeaponId())
        profile.SelectedWP = database.MinWeaponId();

    // If the weapon or its template is not found, nothing is placed and the intro goes on.
    if (const auto* weapon = database.Find<WeaponEntity>(profile.SelectedWP))
        if (const Template* post = Resources::LoadTemplate(weapon->GamePrefabPath))
            post->Instantiate(PlayerAttackPoints::Center(), Quaternion());
}

void GameStarter::MountCamera()
{
    SceneObject& camera = CameraObject();
    // Has to be read before SetParent below, or Arrive would put the camera back under CameraPos.
    m_CameraParent = camera.Parent();
    PlayerCamera::Instance()->SetEnablePlayer(false);
    camera.SetParent(&CameraPos->GetObject());
    // Clears any offset from the new parent, so the camera sits exactly at CameraPos.
    camera.GetTransform().SetLocalPose(Vector3(0), Quaternion());

    ArmsPos->GetObject().SetParent(&camera);
    ArmsController::Instance()->Run(ArmsPos.Get());
    ArmsController::Instance()->Out();
}

Coroutine GameStarter::RunToPost()
{
    Walker->SetDestination(Destination->Position());
    CameraShake::RaiseShakeAll(this, Shake, GetTransform().Position());
    co_await WaitSeconds(AfterSettingOff);
    // The arms stop pumping 0.8 m before the end, and the walker goes on to its own stopping
    // distance. If that is 0.8 m or more, the second wait is already met.
    co_await WaitUntilWithin(LastStride);
    ArmsController::Instance()->Run(nullptr);
    co_await WaitUntilWithin(Walker->StoppingDistance);
}

Coroutine GameStarter::WaitUntilWithin(float distance)
{
    // Checked every 0.1 s, so the walker may be a little past the mark when the wait ends; if it
    // is within already, there is no wait at all.
    while (Walker->RemainingDistance() > distance)
        co_await WaitSeconds(PollInterval);
}

void GameStarter::Arrive()
{
    SceneObject& camera = CameraObject();
    camera.Require<CameraShake>().ForceStop();
    Cue("Slow");
    // The fade to 0.2 takes the same three seconds that PlayIntro waits before BeginBattle.
    Audio->GetObject().Require<AudioControllerSoundVolume>().SetVolume(SettledVolume, SettleTime);

    ArmsPos->GetObject().SetParent(nullptr);
    camera.SetParent(m_CameraParent.Get());
    if (const Ref<Player> player = ActorManager::MainPlayer())
        player->DefaultMode->Apply();
    PlayerCamera::Instance()->SetEnablePlayer(true);

    Walker->IsStopped = true;
    // Whatever still hangs under the walker goes inactive with it, so the arms and the camera are
    // moved out beforehand.
    Walker->GetObject().SetActive(false);
}

Coroutine GameStarter::BeginBattle()
{
    Cue("End");
    const Ref<Camera> camera = PlayerCamera::Instance()->GetCamera();
    // Keeps the camera's own value in the coroutine until the arms are up. Waves and controls are
    // switched on before that wait, so the player fights its two seconds with the raised near
    // clip.
    const float nearClip = std::exchange(camera->NearClip, ArmsRiseNearClip);
    ArmsController::Instance()->In();
    WaveManager::Instance()->SetEnabled(true);
    EnableControls(true);
    co_await WaitSeconds(ArmsRiseTime);
    camera->NearClip = nearClip;
}

// Nothing is checked here: Audio must be set and its controller must have the triggers Start, Slow
// and End.
void GameStarter::Cue(std::string_view trigger)
{
    (*Audio)[trigger]->Set();
}

}  // namespace Thalor::Game
