#include "framework/cameras/CameraLimitPlane.h"
#include "framework/cameras/CameraShake.h"
#include "framework/cameras/FollowCamera.h"
#include "framework/cameras/IsoCamera.h"
#include "framework/cameras/IsometricCameraMotion.h"
#include "framework/cameras/OrbitCamera.h"
#include "framework/cameras/TPSCamera.h"
#include "framework/core/Global.h"
#include "support/PhysicsProps.h"
#include "support/RenderTest.h"

namespace Thalor::Framework {
namespace {

/// Notes the pose from which each picture is taken.
class Witness : public Component {
public:
    std::vector<Vector3> Positions;
    float GreatestRoll = 0;

    void OnBeforeRender() override
    {
        Positions.push_back(GetTransform().Position());
        GreatestRoll = std::max(GreatestRoll, std::abs(Math::DeltaAngle(0, GetTransform().EulerAngles().z)));
    }
};

class ShakeTest : public RenderTest {
protected:
    ShakeTest() { RunFrames(); }

    /// Two slow swings at full weight, each a metre to either side.
    static std::shared_ptr<CameraShakeParams> Swings(Vector3 direction, int priority = 0)
    {
        return std::make_shared<CameraShakeParams>(CameraShakeParams{.Priority = priority,
                                                                     .Duration = 2,
                                                                     .Frequency = 1,
                                                                     .Intensity = {{0, 1}, {1, 1}},
                                                                     .Directions = {direction}});
    }

    /// How far the pictures of the coming seconds stray from the origin, along each axis.
    Vector3 ReachWithin(double seconds)
    {
        Seen.Positions.clear();
        RunSeconds(seconds);
        Vector3 reach(0);
        for (const Vector3& position : Seen.Positions)
            reach = glm::max(reach, glm::abs(position));
        return reach;
    }

    CameraShake& Shaker = Eye->GetObject().Add<CameraShake>();
    Witness& Seen = Eye->GetObject().Add<Witness>();
};

TEST_F(ShakeTest, OnlyThePicturesSwingThroughEachDirectionWeakenedByDistance)
{
    const auto shake = Swings(Axis::Up);
    shake->Directions.push_back(Axis::Right);
    CameraShake::RaiseShakeAll(nullptr, shake, {0, 0, 25});
    EXPECT_TRUE(IsNear(ReachWithin(0.9), {0, 0.5f, 0}, 0.04f));
    EXPECT_LT(Seen.Positions.back().y, 0) << "on its way home from the other side";
    EXPECT_NEAR(Seen.GreatestRoll, 0.25f, 0.02f);
    EXPECT_EQ(Eye->GetTransform().Position(), Vector3(0));
    EXPECT_NEAR(ReachWithin(1).x, 0.5f, 0.04f);

    RunSeconds(1.2);
    EXPECT_FALSE(Shaker.IsEnabled());
    EXPECT_EQ(ReachWithin(0.1), Vector3(0));
}

TEST_F(ShakeTest, ARequestThatIsRefusedLeavesTheRunningShakeAlone)
{
    Shaker.Shake(Swings(Axis::Up, 1), {});
    const auto aimless = Swings(Axis::Right, 2);
    aimless->Directions.clear();
    EXPECT_THROW(Shaker.Shake(aimless, {}), std::invalid_argument);
    Shaker.Shake(nullptr, {});
    Shaker.Shake(Swings(Axis::Right, 0), {});
    Shaker.Shake(Swings(Axis::Right, 2), {0, 0, 50});
    Shaker.Disable = true;
    CameraShake::RaiseShakeAll(nullptr, Swings(Axis::Right, 2), {});
    EXPECT_TRUE(IsNear(ReachWithin(0.5), Axis::Up, 0.08f));

    Shaker.Shake(Swings(Axis::Right, 1), {});
    EXPECT_NEAR(ReachWithin(0.5).x, 1, 0.08f);
    Shaker.ForceStop();
    EXPECT_EQ(ReachWithin(0.1), Vector3(0));
}

TEST_F(ShakeTest, ACameraMovedDuringAPauseStaysWhereItWasPut)
{
    Shaker.Shake(Swings(Axis::Up), {});
    RunSeconds(0.2);
    Global::IsGamePaused = true;
    Eye->GetTransform().SetPosition({7, 0, 0});
    EXPECT_EQ(ReachWithin(0.1), Vector3(7, 0, 0));
    EXPECT_EQ(Eye->GetTransform().Position(), Vector3(7, 0, 0));
}

TEST(ShakeParams, ValidationSuppliesWhatIsMissing)
{
    CameraShakeParams shake{.Duration = 0.05f, .Frequency = 0.5f, .Range = -1, .Intensity = {}, .Directions = {}};
    shake.Validate();
    EXPECT_EQ((std::array{shake.Duration, shake.Frequency, shake.Range}), (std::array{0.1f, 0.1f, 0.0f}));
    EXPECT_EQ(shake.Intensity.Evaluate(0), 1);
    EXPECT_EQ(shake.Intensity.Evaluate(1), 0);
    EXPECT_EQ(shake.Directions.size(), 1u);
}

class CamerasTest : public RenderTest {
protected:
    /// A rig on the camera that follows Hero.
    template <class Rig>
    Rig& Mount()
    {
        return Eye->GetObject().Add<Rig>([&](Rig& rig) { rig.Target = Hero; });
    }

    TPSCamera& MountThirdPerson()
    {
        return Eye->GetObject().Add<TPSCamera>([&](TPSCamera& rig) { rig.Modes.front()->Target = Hero; });
    }

    /// Keeps the camera from going further back than this.
    void AddWallBehind(float z)
    {
        *Eye->GetObject().Add<CameraLimitPlane>().Limits = {nullptr, MakeObjectAt({0, 0, z}).Add<LimitPlane>()};
    }

    Vector3 Place() const { return Eye->GetTransform().Position(); }

    Transform& Hero = MakeObjectAt({}).GetTransform();
};

TEST_F(CamerasTest, InThirdPersonTheMouseTurnsTheTargetAndPitchesTheCameraWithinItsLimits)
{
    TPSCamera& rig = MountThirdPerson();
    RunFrames();
    EXPECT_TRUE(IsNear(Place(), {0, 1, -1.5f}));

    Input::SetMouseCaptured(true);
    Input::Inject(InputEvent::MouseBy({100, 100000}));
    RunFrames();
    const float turn = Input::GetAxis("Mouse X") * 3;
    ASSERT_GT(turn, 0);
    RunSeconds(4);
    EXPECT_NEAR(Hero.EulerAngles().y, turn, 0.01f);
    EXPECT_NEAR(rig.Yaw(), turn, 0.01f);
    EXPECT_NEAR(rig.Pitch(), -80, 0.01f);

    rig.ResetPitch(1);
    rig.SetPitch(30);
    RunSeconds(0.5);
    EXPECT_NEAR(rig.Pitch(), -40, 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(rig.Pitch(), 0, 0.01f);
}

TEST_F(CamerasTest, AChangeOfModeBlendsPlaceAndLensUpToTheLimits)
{
    AddWallBehind(-5.5f);
    TPSCamera& rig = MountThirdPerson();
    RunFrames();
    rig.SetSelectedMode(
        std::make_shared<TPSCamera::TPSMode>(TPSCamera::TPSMode{.Target = Hero, .Offset = 20, .FieldOfView = 40}));
    RunSeconds(0.25);
    EXPECT_TRUE(IsNear(Place(), {0, 1, -3.5f}, 0.01f));
    EXPECT_NEAR(Eye->FieldOfView, 50, 0.1f);
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(Place(), {0, 1, -5.5f}));
    EXPECT_EQ(Eye->FieldOfView, 40);
}

TEST_F(CamerasTest, AnOrbitStartsAtItsAnglesAndGlidesNoFurtherThanItsLimits)
{
    auto& rig = Mount<OrbitCamera>();
    rig.StartAngleX = 90;
    rig.StartAngleY = 30;
    RunFrames();
    EXPECT_TRUE(IsNear(Place(), {-4.330f, 2.5f, 0}));

    rig.RotateY(1000);
    RunFrames();
    EXPECT_EQ(rig.AngleY(), 90);
    EXPECT_LT(Place().y, 3);
    RunSeconds(4);
    EXPECT_TRUE(IsNear(Place(), {0, 5, 0}));
}

TEST_F(CamerasTest, AChaseCameraSwingsInTheShortWayRound)
{
    Hero.SetEulerAngles({0, 270, 0});
    Mount<FollowCamera>();
    RunFrames();
    EXPECT_NEAR(Eye->GetTransform().EulerAngles().y, 360 - 90 * 3 * FrameTime, 0.01f);
    RunSeconds(6);
    EXPECT_TRUE(IsNear(Place(), {10, 5, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Eye->GetTransform().Forward(), -Math::Normalized(Place())));
}

TEST_F(CamerasTest, FromAboveAPointOfInterestShiftsTheViewAndZoomsItOut)
{
    auto& rig = Mount<IsoCamera>();
    for (const auto& [distance, shift, zoom] : {std::array{0.0f, 0.0f, 8.0f}, {3, 3, 12}, {10, 6, 16}}) {
        rig.PointOfInterest = Vector3(distance, 0, 0);
        RunSeconds(8);
        const float side = zoom * std::sqrt(0.5f);
        EXPECT_TRUE(IsNear(Place(), {shift, side, -side}, 0.01f));
        EXPECT_TRUE(IsNear(*rig.PointOfInterest, {shift, 0, 0})) << "brought in to MaxOffset";
    }
}

TEST_F(CamerasTest, FromAboveThePointerLeadsTheViewAndIsFoundOnTheGround)
{
    MakeFloor();
    AddWallBehind(-4);
    auto& rig = Mount<IsometricCamera>();
    rig.WorldRayastLayerMask = AllLayers;
    rig.CursorPlaneHeight = 1;
    Input::Inject(InputEvent::MouseTo({960, 360}));
    RunSeconds(6);
    EXPECT_TRUE(IsNear(Place(), {1, 5.657f, -4}, 0.01f));
    EXPECT_NEAR(rig.RaycastWorldPosition().y, 0, 0.01f);
    EXPECT_NEAR(rig.CursorPlanePosition().y, -1, 0.01f);
    EXPECT_NEAR(Eye->WorldToScreenPoint(rig.CursorPlanePosition()).x, 960, 1);
}

TEST_F(CamerasTest, AMotionTakesSettingsToTheirEndsAndThenRests)
{
    const auto& rig = Mount<IsometricCamera>();
    auto& motion = Eye->GetObject().Add<IsometricCameraMotion>();
    motion.MotionFov(200, 1);
    motion.MotionAroundAngle(350, 1);
    motion.MotionZoomIn(4, 2);
    RunSeconds(0.5);
    EXPECT_NEAR(rig.Fov, 40, 0.7f);
    EXPECT_NEAR(Math::DeltaAngle(0, rig.AroundAngle), -5, 0.2f);
    EXPECT_NEAR(rig.ZoomIn, 7.375f, 0.05f) << "eased";
    RunSeconds(1.6);
    EXPECT_NEAR(Eye->FieldOfView, 20, 0.001f);
    EXPECT_EQ(rig.ZoomIn, 4);

    motion.MotionZoomIn(4, 1);
    EXPECT_FALSE(motion.IsEnabled());
}

TEST_F(CamerasTest, RigsThatLackWhatTheyNeedSaySo)
{
    Spawn<IsoCamera>().Target = Hero;
    Spawn<IsometricCameraMotion>();
    RunFrames(2);
    EXPECT_EQ(Logs.Take(LogType::Error, "Camera component not found"), 1);
    EXPECT_EQ(Logs.Take(LogType::Exception, "IsometricCamera missed"), 1);
}

}  // namespace
}  // namespace Thalor::Framework
