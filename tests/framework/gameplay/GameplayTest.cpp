/*
 * Checks how actors are registered, counted and cleared away, how a weapon picks its target, and
 * how the kill camera takes over the view and gives it back. Fighters join the fixture's Registry
 * as they are made, and the static ActorManager calls then answer for them. Deaths and removals
 * need frames to take effect, so the helpers run some before a result is read. KillZoomTest adds a
 * victim and a camera object with the parts that the zoom switches off and on again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/gameplay/ActorManager.h"
#include "framework/gameplay/KillZoomCamera.h"
#include "framework/gameplay/WeaponTargetPicker.h"
#include "framework/input/InputManager.h"
#include "framework/weapons/Weapon.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Gameplay {
namespace {

// An actor whose side is chosen by the test. Its distance is measured from the origin, so a
// position alone fixes the distance and no player has to exist.
class Fighter : public Actor {
public:
    ActorType Side = ActorType::Enemy;

    ActorType GetActorType() const override { return Side; }
    float DistanceToPlayer() const override { return glm::length(GetTransform().Position()); }
};

class GameplayTest : public EngineTest {
protected:
    // Members are built before this body runs, so Registry is complete when it is registered, and
    // it is in place before the first fighter is made.
    GameplayTest() { Global::Register(&Registry); }

    Fighter& MakeFighter(ActorType side, Vector3 position = {})
    {
        SceneObject& object = MakeObjectAt(position);
        object.Add<EventManager>();
        object.Add<Health>();
        // The side is set in the callback, as part of adding the fighter, and so before the frames
        // in which the registry could ask for it.
        auto& fighter = object.Add<Fighter>([&](Fighter& made) { made.Side = side; });
        RunFrames();
        return fighter;
    }

    void Kill(const Actor& actor)
    {
        HitEventArgs hit;
        hit.Damage = 1000;
        actor.Events()->RaiseHit(nullptr, hit);
        RunFrames(2);
    }

    std::vector<float> EnemyDistances()
    {
        // Bodies removed by a clean up need a frame to go. Enemies() covers the dead as well as
        // the living, so the list shows which bodies are left.
        RunFrames();
        std::vector<float> distances;
        for (const Actor& enemy : ActorManager::Enemies())
            distances.push_back(enemy.DistanceToPlayer());
        return distances;
    }

    ActorManager Registry;
};

TEST_F(GameplayTest, TheFirstPlayerIsTheMainOneUntilAnotherIsNamed)
{
    Fighter &first = MakeFighter(ActorType::Player), &second = MakeFighter(ActorType::Player);
    EXPECT_EQ(ActorManager::MainPlayerId(), 1000);
    EXPECT_TRUE(ActorManager::MainPlayer() == &first);
    ActorManager::SetMainPlayerId(second.Id);
    EXPECT_TRUE(ActorManager::MainPlayer() == &second);
    second.GetObject().Destroy();
    RunFrames();
    // A lost main player is not replaced, although the first one is still in the list.
    EXPECT_FALSE(ActorManager::MainPlayer());
    EXPECT_EQ(ActorManager::Players().Count(), 1);
}

TEST_F(GameplayTest, BodiesAreClearedOldestOrFarthestFirst)
{
    MakeFighter(ActorType::Friend);
    std::vector<Ref<Fighter>> enemies;
    for (const float distance : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        enemies.emplace_back(MakeFighter(ActorType::Enemy, Axis::Forward * distance));
    for (const size_t index : {2, 0, 4, 1})
        Kill(*enemies[index]);
    EXPECT_TRUE(ActorManager::GetRandomAliveEnemy() == enemies[3].Get());

    // The kills were at distances 3, 1, 5 and 2, in that order, and 4 lives. Keeping the two
    // latest bodies leaves 5 and 2; keeping the one nearest body then leaves 2. The living enemy
    // is not counted in either case, and a count of 0 by distance removes nothing.
    ActorManager::CleanSceneRelativeToDeadTime(2);
    EXPECT_EQ(EnemyDistances(), (std::vector<float>{2, 4, 5}));
    ActorManager::CleanSceneRelativeToPlayer(1);
    EXPECT_EQ(EnemyDistances(), (std::vector<float>{2, 4}));
    ActorManager::CleanSceneRelativeToPlayer(0);
    EXPECT_EQ(EnemyDistances(), (std::vector<float>{2, 4}));

    ActorManager::KillAllEnemies();
    RunFrames(2);
    EXPECT_FALSE(ActorManager::GetRandomAliveEnemy());
    EXPECT_EQ(ActorManager::FriendAliveCount(), 1);
    ActorManager::CleanSceneRelativeToDeadTime(-3);
    EXPECT_TRUE(EnemyDistances().empty());
}

TEST_F(GameplayTest, AWalkEndsWithAnErrorWhenItsListChanges)
{
    MakeFighter(ActorType::Enemy);
    ActorWalk walk = ActorManager::EnemiesAlive();
    MakeFighter(ActorType::Enemy);
    EXPECT_THROW(++walk, std::logic_error);
}

TEST_F(GameplayTest, AimAssistKeepsItsEnemyWhileItLivesInsideTheNarrowingCone)
{
    const auto offAxis = [](float degrees) { return Math::Euler(0, degrees, 0) * Vector3(0, 0, 50); };
    MakeFighter(ActorType::Player);
    const Fighter& wide = MakeFighter(ActorType::Enemy, offAxis(8.6f));
    const Fighter& inside = MakeFighter(ActorType::Enemy, offAxis(8.4f));
    auto& gun = Spawn<Weapons::Weapon>(
        [](Weapons::Weapon& made) { made.Projectiles.emplace_back().SpawnPoint = made.GetTransform(); });
    auto& picker = gun.GetObject().Add<WeaponTargetPicker>();
    picker.Lerp = AnimationCurve::Linear({{0, 0}, {1, 1}});
    RunFrames();
    EXPECT_FALSE(gun.Target);

    picker.AlwaysAsist = true;
    RunFrames();
    // This enemy is now dead ahead and a better aim than the one at 8.4 degrees, yet the picker
    // must hold on to its first choice until that one dies.
    wide.GetTransform().SetPosition(offAxis(0));
    RunFrames();
    EXPECT_EQ(gun.Target, inside.TargetToShoot());
    Kill(inside);
    EXPECT_EQ(gun.Target, wide.TargetToShoot());
    wide.GetTransform().SetPosition({0, 0, 301});
    RunFrames();
    EXPECT_FALSE(gun.Target);
}

class KillZoomTest : public GameplayTest {
protected:
    KillZoomTest()
    {
        Spawn<Global>();
        Spawn<SlowMotionController>();
        Spawn<TouchInput::InputManager>();
        Victim = MakeFighter(ActorType::Enemy, {30, 0, 0});
        Framing = Victim->GetObject().Add<KillZoomCameraTarget>();
        Framing->Target = Victim->GetTransform();
        SceneObject::Create("Camera", [&](SceneObject& object) {
            object.Add<Camera>();
            object.Add<CameraShake>();
            object.Add<AudioSource>();
            Zoom = object.Add<KillZoomCamera>();
            Zoom->MainCamera = object.Add<Component>();
            Zoom->SlowDown = LevelClip(0.5f, 1);
            Zoom->Fading = object.Add<Fading>();
            // The motion brings the time scale down to 0, where a fade on scaled time would stand
            // still.
            Zoom->Fading->Realtime = true;
            Zoom->Fading->SetAlpha(0);
        });
    }

    bool HasNormalControl() const
    {
        return Zoom->MainCamera->IsEnabled() && TouchInput::InputManager::Instance()->IsEnabled();
    }

    Ref<Fighter> Victim;
    Ref<KillZoomCameraTarget> Framing;
    Ref<KillZoomCamera> Zoom;
};

TEST_F(KillZoomTest, AKillIsShownInSlowMotionAndTheViewHandedBack)
{
    RunFrames();
    EXPECT_FALSE(Zoom->IsEnabled());
    Victim->Events()->Die.Add([&] { Zoom->StartMotion(Framing); });
    Kill(*Victim);
    RunSeconds(0.5);
    EXPECT_TRUE(KillZoomCamera::IsMotionEnable());
    EXPECT_FALSE(HasNormalControl());
    EXPECT_TRUE(Zoom->GetObject().Require<AudioSource>().IsPlaying());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(Zoom->GetTransform().Position().x, 12.5f, 2);

    RunSeconds(4.8);
    EXPECT_EQ(Time::Scale(), 0.3f);
    EXPECT_TRUE(IsNear(Zoom->GetTransform().Position(), {25, 1, 0}, 0.2f));
    EXPECT_TRUE(IsNear(Zoom->GetTransform().Forward(), Axis::Right, 0.05f));
    EXPECT_EQ(Zoom->GetObject().Require<Camera>().FieldOfView, 45);
    EXPECT_EQ(Zoom->Fading->Alpha(), 0);

    EXPECT_TRUE(RunUntil([&] { return HasNormalControl(); }, 0.8));
    // The view changes hands behind a nearly opaque fade, so the jump back to the main camera is
    // covered.
    EXPECT_GT(Zoom->Fading->Alpha(), 0.9f);
    EXPECT_FALSE(KillZoomCamera::IsMotionEnable() || Zoom->IsEnabled());
    RunSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(KillZoomTest, ControlComesBackWhateverHappensToVictimOrCamera)
{
    Zoom->StartMotion(nullptr);
    EXPECT_TRUE(HasNormalControl());

    Zoom->StartMotion(Framing);
    RunSeconds(3);
    Zoom->StartMotion(Framing);
    Victim->GetObject().Destroy();
    // The test above has control back about 6.1 s after the start at the latest. Here 5.8 s have
    // passed since the second StartMotion and 8.8 s since the first, so the second call has to
    // begin the motion afresh, and losing the victim must not end it early.
    RunSeconds(5.8);
    EXPECT_FALSE(HasNormalControl());
    EXPECT_TRUE(RunUntil([&] { return HasNormalControl(); }, 0.4));

    auto& other = Spawn<KillZoomCameraTarget>([](KillZoomCameraTarget& made) { made.Target = made.GetTransform(); });
    Zoom->StartMotion(other);
    Zoom->GetObject().Destroy();
    RunFrames();
    // HasNormalControl reads through Zoom, whose object is gone by now, so the input is asked
    // directly.
    EXPECT_TRUE(TouchInput::InputManager::Instance()->IsEnabled());
}

}  // namespace
}  // namespace Thalor::Framework::Gameplay
