/*
 * Plays short scenes and checks how the player's gun, view, health and arms answer to input, and
 * how small components hide and show their objects. The battle cases start through StartPeace,
 * feed in mouse and key events, let frames run, and read the result back from the handles and the
 * camera. The third-person case builds its own camera and player, and the SwitchTest cases need no
 * battle at all. Settings and upgrade levels that the battle takes up at its start are set before
 * StartPeace.
 */
#include "bench/AllocationCounter.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/EventManager.h"
#include "framework/input/InputManager.h"
#include "game/battle/player/ArmsController.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/battle/player/PlayerHealth.h"
#include "game/battle/player/legacy/PlayerOld.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/GameEvents.h"
#include "game/core/Layers.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"
#include "game/switches/Conditions.h"
#include "game/switches/Delays.h"
#include "game/switches/Lifetimes.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/BattleTest.h"

namespace Thalor::Game {
namespace {

using Framework::MathHelper::ClampAngle180;

class PlayerTest : public BattleTest {
protected:
    /// Moves the mouse by what turns the gun so many degrees to the right and up.
    void Swing(Vector2 degrees)
    {
        const float sensitivity = GlobalSettings::MyInstance()->GetSettings().MouseSensitivity;
        // The gun turns by the mouse's movement times RotationFactor and sensitivity, so dividing
        // by both leaves plain degrees. Swing({10, 5}) from rest ends at a yaw of 10 and a pitch
        // of -5, because up is negative.
        Input::Inject(InputEvent::MouseBy(degrees / (ThePlayer().RotationFactor * sensitivity)));
        RunFrames(3);
    }
    // Yaw and pitch sit on two handles, one for each axis. The clamp gives signed angles, so that
    // 5 degrees up reads as -5 and not as 355.
    static float Yaw() { return ClampAngle180(ThePlayer().AroundHandle->LocalEulerAngles().y); }
    static float Pitch() { return ClampAngle180(ThePlayer().LookHandle->LocalEulerAngles().x); }
    static float DistanceFromEye(Vector3 offset)
    {
        // The offset is in the look handle's own space, so the distance is near zero when the
        // camera sits at that offset, however the gun is turned.
        return glm::distance(View().Position(), ThePlayer().LookHandle->TransformPoint(offset));
    }
};

TEST_F(PlayerTest, TheMouseTurnsTheGunAndPastItsLimitThePost)
{
    StartPeace();
    Swing({10, 5});
    EXPECT_NEAR(Yaw(), 10, 0.1);
    EXPECT_NEAR(Pitch(), -5, 0.1);

    const Vector2 limit = ThePlayer().MaxRotation;
    // From a yaw of 10 and a pitch of -5 this asks for a yaw of limit.y + 15 and a pitch of 75.
    // Both pass their limits: MaxRotation holds the limit of the pitch in x and that of the yaw in
    // y.
    Swing({limit.y + 5, -80});
    RunSeconds(2);
    EXPECT_NEAR(Yaw(), limit.y, 0.1);
    EXPECT_NEAR(Pitch(), limit.x, 0.1);
    // The post takes over the 15 degrees by which the swing went past the gun's limit, and has had
    // two seconds to do so.
    EXPECT_NEAR(ThePlayer().Rotator()->Pivot->EulerAngles().y, 15, 0.2);

    // With the weapon inverted, a swing to the right comes back from the limit by 10 degrees.
    GlobalSettings::MyInstance()->InverseWeapon() = true;
    Swing({10, 0});
    EXPECT_NEAR(Yaw(), limit.y - 10, 0.1);

    // In strongly slowed time the gun must ignore the mouse. The two frames after the scale is
    // back at 1 would show a swing that had merely been put off.
    Time::SetScale(0.05f);
    Swing({10, 0});
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_NEAR(Yaw(), limit.y - 10, 0.1);
}

TEST_F(PlayerTest, AFrameBehindTheGunAllocatesNothing)
{
    StartPeace();
    Swing({10, 5});
    // What the start and the swing set off once has to be over before the counter is made, or it
    // would count as the cost of a frame.
    RunSeconds(2);
    // Each frame measures how far the gun reaches, and sways, aims and draws the HUD.
    const AllocationCounter allocations;
    RunSeconds(2);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(PlayerTest, CoverLeavesTheSightLevelsTheGunAndLocksIt)
{
    StartPeace();
    // Leaves the gun at a pitch of -10, so that the 0 expected in cover shows that it was levelled
    // and not just held still.
    Swing({0, 10});
    Tap(Key::MouseRight);
    RunSeconds(1);
    ASSERT_TRUE(ThePlayer().IsAim());
    EXPECT_EQ(Camera::Main()->FieldOfView, PlayerCamera::Instance()->AimFov);
    EXPECT_LT(DistanceFromEye(ThePlayer().CameraAimOffset), 0.01);

    Tap(Key::C);
    // Both the swing and the call to aim come while the player is in cover, and neither may have
    // an effect: yaw and pitch stay at 0 and the field of view is the normal one.
    Swing({10, 10});
    ThePlayer().SetIsAim(true);
    RunSeconds(1);
    EXPECT_FALSE(ThePlayer().IsAim());
    EXPECT_NEAR(Pitch(), 0, 0.01);
    EXPECT_NEAR(Yaw(), 0, 0.01);
    EXPECT_EQ(Camera::Main()->FieldOfView, PlayerCamera::Instance()->Fov);
}

TEST_F(PlayerTest, TheStaticViewStaysWithThePostUntilThePlayerAims)
{
    GlobalSettings::MyInstance()->DynamicCamera() = false;
    StartPeace();
    Swing({20, 0});
    // The gun has turned by 20 degrees, yet the view still looks straight ahead. Aiming then
    // brings it round to the gun's 20.
    EXPECT_LT(Math::Angle(View().Forward(), Axis::Forward), 0.1);
    ThePlayer().SetIsAim(true);
    RunSeconds(1);
    EXPECT_NEAR(View().EulerAngles().y, 20, 0.1);
}

TEST_F(PlayerTest, InTheStaticViewTheArmsShowOnlyOnceThePlayerFalls)
{
    GlobalSettings::MyInstance()->DynamicCamera() = false;
    StartPeace();
    const Ref<ArmsController> arms = ArmsController::Instance();
    const auto& skin = arms->GetObject().GetInChildren<SkinnedMeshRenderer>();
    EXPECT_FALSE(skin->IsEnabled());
    // A second controller must not take the place of the first as the instance.
    Spawn<ArmsController>();
    EXPECT_EQ(ArmsController::Instance(), arms);

    Kill(ThePlayer());
    RunFrames(2);
    EXPECT_TRUE(skin->IsEnabled());
}

TEST_F(PlayerTest, UpgradedArmourGivesMoreHealth)
{
    // The level is set before the battle starts, since the player's health is compared with the
    // armour's right after the start.
    Database().SetUpgradeLevel(Database().Armor()->Upgrade().Id, 2);
    StartPeace();
    // The two equalities below would also hold for an upgrade without effect, so the armour must
    // first prove to give more than 100.
    EXPECT_GT(Database().Armor()->Health(), 100);
    EXPECT_EQ(ThePlayer().GetHealth()->CurrentHealth(), Database().Armor()->Health());
    EXPECT_EQ(ThePlayer().GetHealth()->MaxHealth, Database().Armor()->Health());
}

TEST_F(PlayerTest, ABiteHurtsOnceAndOnlyTheMainPlayersWoundsAreAnnounced)
{
    StartPeace();
    GlobalSettings::MyInstance()->GetSettings().Vibration = true;
    int injuries = 0;
    int vibrations = 0;
    GameEvents::PlayerInjored.Add([&] { ++injuries; });
    Device::Vibrated.Add([&] { ++vibrations; });
    Framework::HitEventArgs bite({}, Framework::HitType::None, Framework::HitSource::Enemy, {});
    bite.Damage = 10;

    auto& jaws = Spawn<EnemyDamageTrigger>();
    const float before = ThePlayer().GetHealth()->CurrentHealth();
    ThePlayer().Events()->RaiseHit(&jaws, bite);
    EXPECT_LT(ThePlayer().GetHealth()->CurrentHealth(), before);
    // The trigger that bit switches its object off, which keeps one bite from hurting twice.
    EXPECT_FALSE(jaws.GetObject().IsActive());
    EXPECT_EQ(injuries, 1);
    EXPECT_EQ(vibrations, 1);

    // Has health and events like the player but is not the main player. It loses health from the
    // same bite, while both counters stay at 1.
    auto& stranger = SceneObject::Create("Stranger", [](SceneObject& object) {
                         object.Add<Framework::EventManager>();
                         object.Add<PlayerHealth>();
                     }).Require<PlayerHealth>();
    stranger.GetObject().Require<Framework::EventManager>().RaiseHit(nullptr, bite);
    EXPECT_LT(stranger.CurrentHealth(), stranger.InitialHealth);
    EXPECT_EQ(injuries, 1);
    EXPECT_EQ(vibrations, 1);
}

TEST_F(PlayerTest, TheViewFallsWithThePlayerAndAReviveReturnsItBehindTheGun)
{
    StartPeace();
    ThePlayer().SetIsAim(true);
    const float standing = View().Position().y;
    Kill(ThePlayer());
    RunSeconds(3);
    EXPECT_FALSE(ThePlayer().IsAim());
    EXPECT_FALSE(ArmsController::Instance()->IsIn());
    EXPECT_LT(View().Position().y, standing - 0.8f);

    // This swing comes while the player is down. After the revive the yaw must be 0 and not 20.
    Swing({20, 0});
    Offer().Show();
    // A watched video is what revives the player here. The view then returns to CameraOffset and
    // the arms to their resting place.
    Offer().ShowVideoChanceResult(true, true);
    RunSeconds(0.2);
    EXPECT_NEAR(Yaw(), 0, 0.01);
    EXPECT_LT(DistanceFromEye(ThePlayer().CameraOffset), 0.01);
    EXPECT_EQ(ArmsController::Instance()->GetTransform().LocalPosition(), Vector3(0));
}

TEST_F(PlayerTest, TheThirdPersonControlsSwingTheGunByItsHandleAndDragItWhileAiming)
{
    Spawn<Framework::TouchInput::InputManager>();
    SceneObject::Create("Camera", [](SceneObject& camera) {
        camera.Tag = Camera::MainTag;
        camera.Add<Camera>();
        camera.GetTransform().SetPosition({0, 0, -4});
    });
    auto& player = Spawn<PlayerOld>([](PlayerOld& old) {
        SceneObject& post = old.GetObject();
        post.Add<SphereCollider>().SetRadius(1);
        // One transform serves as pivot and handle, and the sphere around it is what the finger
        // touches. The gun is a child, so its local yaw is its turn against the post.
        old.Pivot = old.Handle = post.GetTransform();
        old.DummyWP = post.AddChild("Dummy").GetTransform();
        post.AddChild("Gun", [&](SceneObject& gun) {
            gun.Tag = Tags::Player;
            old.WP = gun.Add<Framework::Weapons::Weapon>();
            old.WP->Projectiles.emplace_back();
        });
        old.DefaultMode = old.AimMode = post.Add<CameraMode>();
    });
    const auto gunYaw = [&] { return ClampAngle180(player.WP->GetTransform().LocalEulerAngles().y); };
    const auto finger = [&](InputEvent::Kind kind, Vector2 at) {
        Input::Inject(InputEvent::Finger(kind, 0, at));
        RunFrames(2);
    };
    RunFrames(2);

    // This point lies on the sphere of radius 1, as 0.25 + 0.75 = 1, and 30 degrees to the left of
    // straight back. The gun points away from the touched spot, so pulling its rear to the left
    // turns it 30 degrees to the right.
    const Vector2 leftOfPost = Camera::Main()->WorldToScreenPoint({-0.5f, 0, -std::sqrt(0.75f)});
    finger(InputEvent::Kind::FingerDown, leftOfPost);
    finger(InputEvent::Kind::FingerUp, leftOfPost);
    EXPECT_NEAR(gunYaw(), 30, 0.5);

    player.SetIsAim(true);
    finger(InputEvent::Kind::FingerDown, {100, 100});
    finger(InputEvent::Kind::FingerMove, {110, 100});
    // The long drag would carry the gun past its limit, so it must stop at MaxRotation.y.
    finger(InputEvent::Kind::FingerMove, {300, 100});
    EXPECT_NEAR(gunYaw(), player.MaxRotation.y, 0.1);
}

using SwitchTest = GameTest;

TEST_F(SwitchTest, ADelayedHideStartsOverWithEachCall)
{
    auto& delay = Spawn<DelayDisable>();
    RunSeconds(2);
    // The second call comes 0.8 seconds after the first, and the object is still there at 1.6. Had
    // the first delay run on, it would be gone by then; it hides within 1.1 seconds of the last
    // call.
    for (int call = 0; call < 2; ++call) {
        delay.Go();
        RunSeconds(0.8);
        EXPECT_TRUE(delay.GetObject().IsActive());
    }
    RunSeconds(0.3);
    EXPECT_FALSE(delay.GetObject().IsActive());
}

TEST_F(SwitchTest, ADelayOfNoTimeStillHidesItsObjectForAFrame)
{
    SceneObject& held = SceneObject::Create("Held");
    Spawn<ActiveDelay>([&](ActiveDelay& delay) {
        delay.Delay = 0;
        delay.Object = held;
    });
    RunFrames();
    EXPECT_FALSE(held.IsActive());
    RunFrames();
    EXPECT_TRUE(held.IsActive());
}

TEST_F(SwitchTest, WhatHidesOnADeathOrASignInDoesSoWithoutWaiting)
{
    auto& victim = Spawn<Framework::EventManager>();
    auto& mourner = Spawn<DeactiveOnDead>([&](DeactiveOnDead& it) { it.Events = victim; });
    const auto& signedOut = Spawn<DisableIfGoogleSignIn>();
    RunFrames();
    // No frame runs between the death and the check, so the mourner must hide within the event
    // itself.
    victim.RaiseDie(&victim);
    EXPECT_FALSE(mourner.GetObject().IsActive());
    EXPECT_TRUE(signedOut.GetObject().IsActive());

    Plugins::GooglePlayServiceInterface::Instance()->SignIn();
    RunFrames();
    EXPECT_FALSE(signedOut.GetObject().IsActive());
    // Spawned after the sign-in, it hears of no change and has to find the state for itself.
    const auto& signedIn = Spawn<DisableIfGoogleSignIn>();
    RunFrames();
    EXPECT_FALSE(signedIn.GetObject().IsActive());
}

TEST_F(SwitchTest, WhatWaitsForLoadingAppearsOnceThatSceneHasGone)
{
    // An empty scene will do, as the component waits for the scene to go and not for its content.
    if (!Scenes::IsRegistered(SceneNames::Loading))
        Scenes::Register(SceneNames::Loading, [](Scene&) {});
    Scenes::Load(SceneNames::Loading, LoadMode::Additive);
    RunFrames();
    SceneObject& held = SceneObject::Create("Held");
    Spawn<WaitForLoading>([&](WaitForLoading& wait) { wait.Objects = {held}; });
    RunFrames(3);
    EXPECT_FALSE(held.IsActive());

    Scenes::Unload(*Scenes::Find(SceneNames::Loading));
    RunSeconds(0.2);
    EXPECT_TRUE(held.IsActive());
}

TEST_F(SwitchTest, AStainSettlesOnGroundWithinReachAndOtherwiseHides)
{
    SceneObject::Create("Ground", [](SceneObject& ground) {
        ground.SetLayer(Layers::Indices::Ground);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>();
    });
    const auto stainAt = [this](Vector3 position) -> SceneObject& {
        return Spawn<DisableIfInAir>([&](Component& stain) { stain.GetTransform().SetPosition(position); }).GetObject();
    };
    // The ground's top is at 0. From 1.99 above it the stain drops to 0.1, just clear of the
    // surface, while 2 is already out of reach. At x = 5 there is no ground beneath, so height
    // does not matter.
    EXPECT_NEAR(stainAt({0, 1.99f, 0}).GetTransform().Position().y, 0.1, 1e-3);
    EXPECT_FALSE(stainAt({0, 2, 0}).IsActive());
    EXPECT_FALSE(stainAt({5, 1, 0}).IsActive());
}

}  // namespace
}  // namespace Thalor::Game
