#include "content/battle/Logic.h"

#include "content/audio/Levels.h"
#include "content/audio/Music.h"
#include "content/audio/Sounds.h"
#include "content/battle/Arms.h"
#include "content/battle/Attack.h"
#include "content/battle/Results.h"
#include "content/catalogue/Tuning.h"
#include "content/enemies/Enemies.h"
#include "content/hud/Hud.h"
#include "content/menus/Lessons.h"
#include "content/menus/Pause.h"
#include "content/menus/Settings.h"
#include "content/menus/Shared.h"
#include "content/world/Battlefield.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchBridge.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "framework/audio/AudioController.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/input/InputManager.h"
#include "game/battle/GameStarter.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/switches/Delays.h"

namespace Thalor::Content {

using namespace Framework;
using namespace Game;

namespace {

// The opening run, up the south road to just behind the gun.
constexpr Vector3 RunEnd{0, 0.4f, -3.2f};
constexpr Vector3 RunnerEyes{0, 1.75f, 0};

void AddLens(SceneObject& object)
{
    object.Tag = Camera::MainTag;
    object.GetTransform().SetPosition(BattlefieldMark("IntroStart") + RunnerEyes);
    object.Add<Camera>().NearClip = 0.1f;
    object.Add<PostProcessing>().ColorGrading = {.Enabled = true, .Saturation = 1.05f, .Vignette = 0.2f};
    object.Add<CameraShake>();
}

void BuildCamera(SceneObject& object)
{
    AddLens(object);
    object.Add<AudioListener>();
    object.Add<AudioSource>().Volume = Levels::Battle;

    const DataNode tuning = Tuning::Load("battle")["camera"];
    auto& view = object.Add<PlayerCamera>();
    view.Fov = Tuning::Positive(tuning["fov"]);
    view.AimFov = Tuning::Positive(tuning["sight_fov"]);
    view.SwitchDuration = Tuning::Positive(tuning["to_sight"]);
    view.MaxOffset = 0.06f;

    // The speeds apply twice over: the drift is at most their square, in degrees per second.
    auto& closeKill = object.Add<CloseKillCamera>();
    closeKill.SlowDown = Sound("battle/SlowMotion");
    closeKill.ZoomDuration = 0.8f;
    closeKill.SlowDuration = 3.5f;
    closeKill.XSpeed = 3.5f;
    closeKill.YSpeed = 1.8f;
    closeKill.MinLimit.y = 10;
    closeKill.MaxLimit.y = 35;
    closeKill.Damping = 8;
}

void BuildWaves(SceneObject& object)
{
    const DataNode pace = Tuning::Load("battle")["pace"];
    auto& waves = object.Add<WaveManager>();
    waves.StartDelay = Tuning::Positive(pace["first_countdown_after"]);
    waves.WaveInterval = Tuning::Positive(pace["between_attacks"]);
    waves.ShowResultDelay = Tuning::Positive(pace["end_screen_after"]);
    waves.SetEnabled(false);
}

void AddRunner(GameStarter& starter)
{
    SceneObject& runner = starter.GetObject().AddChild("Walker");
    runner.GetTransform().SetPosition(BattlefieldMark("IntroStart"));
    starter.Walker = runner.Add<NavMeshAgent>();
    starter.Walker->Speed = 6;
    starter.Walker->Acceleration = 12;
    starter.Walker->StoppingDistance = 0.3f;

    SceneObject& eyes = runner.AddChild("CameraPos");
    eyes.GetTransform().SetLocalPosition(RunnerEyes);
    starter.CameraPos = eyes.GetTransform();
    starter.ArmsPos = eyes.AddChild("ArmsPos").GetTransform();

    starter.Destination = starter.GetObject().AddChild("Destination").GetTransform();
    starter.Destination->SetPosition(RunEnd);
}

void BuildStarter(SceneObject& object)
{
    auto& starter = object.Add<GameStarter>();
    AddRunner(starter);
    starter.Audio = object.AddChild("Music", BuildIntroMusic).Require<Audio::AudioController>();
    starter.Shake = std::make_shared<CameraShakeParams>(CameraShakeParams{
        .Duration = 10,
        .Frequency = 0.36f,
        .Roll = 0.4f,
        .ByDistance = false,
        .Intensity = {{0, 1}, {1, 1}},
        .Directions = {{0.02f, 0.045f, 0}, {-0.02f, 0.045f, 0}},
    });
}

}  // namespace

void BuildLogic(Scene& scene)
{
    scene.Add("Input").Add<TouchInput::InputManager>().MaxTouchesToProcess = TouchBridge::FingerLimit;
    scene.Add("SceneLoadManager").Add<SceneLoadManager>();
    scene.Add("MainCamera", BuildCamera);
    scene.Add("ScreenQuality", BuildScreenQuality);
    scene.Add("Arms", BuildArms);
    scene.Add("Attack", BuildAttack);
    scene.Add("EnemyPools", BuildEnemyPools);
    scene.Add("Audio", BuildBattleAudio);
    scene.Add("WaveManager", BuildWaves);

    Hud& hud = scene.Add("Hud", BuildHud).Require<Hud>();
    BuildResults(hud);
    scene.Add("Lessons", [&hud](SceneObject& lessons) { AddBattleLessons(lessons, hud.GetObject()); });
    scene.Add("PauseMenu", BuildPauseMenu);
    scene.Add("SharedMenu", BuildSharedMenu);

    SceneObject& gate = scene.Add("WaitForLoading");
    gate.Add<WaitForLoading>().Objects = {gate.AddChild("GameStarter", BuildStarter)};
}

}  // namespace Thalor::Content
