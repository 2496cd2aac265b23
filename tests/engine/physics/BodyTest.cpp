/*
 * Moves rigid bodies by forces, set velocities, collisions and joints, then compares speeds and
 * places with values worked out by hand. Many tests use MakeFloater, whose ball feels no gravity
 * or angular drag, so that what is applied alone decides the result. Ragdolls come from
 * DropRagdoll and are judged by holding together, coming to rest and repeating exactly.
 */
#include "bench/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor {
namespace {

class BodyTest : public EngineTest {
protected:
    // The sums in these tests take the ball's mass as 1 unless they set another.
    static Rigidbody& MakeFloater(Vector3 position = {}, float radius = 0.5f)
    {
        Rigidbody& ball = MakeBall(position, radius);
        ball.UseGravity = false;
        ball.AngularDrag = 0;
        return ball;
    }

    // The bodies are released before the push, since a kinematic body does not take up an impulse.
    // Returns the hips, not the character above them.
    static SceneObject& DropRagdoll(Vector3 position, Vector3 impulse)
    {
        SceneObject& character = MakeObjectAt(position);
        character.Add<CapsuleCollider>().SetCenter({0, 1, 0});
        SceneObject& hips = AddSkeleton(character);
        for (Rigidbody* body : hips.GetAllInChildren<Rigidbody>())
            body->SetKinematic(false);
        hips.Require<Rigidbody>().AddForce(impulse, ForceMode::Impulse);
        return hips;
    }
};

TEST_F(BodyTest, EachForceModeGivesItsOwnSpeed)
{
    // For a push of 10 on a mass of 2 and a physics step of 0.02 s: Force gives 10 / 2 * 0.02 =
    // 0.1, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 = 5 and VelocityChange 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5.0f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& [mode, speed] : cases) {
        // The balls of earlier passes stay in the scene, so each gets its own place along x.
        Rigidbody& ball = MakeFloater({speed * 100, 0, 0});
        ball.Mass = 2;
        ball.AddForce({0, 0, 10}, mode);
        // A force that went on acting after its one step would show as a multiple of the expected
        // speed.
        RunFrames(10);
        EXPECT_TRUE(IsNear(ball.Velocity(), {0, 0, speed}));
    }
}

TEST_F(BodyTest, TorquesAndOffCentreForcesTurnABody)
{
    Rigidbody& twisted = MakeFloater();
    twisted.AddTorque({0, Math::Pi / 2, 0}, ForceMode::VelocityChange);
    Rigidbody& struck = MakeFloater({5, 0, 0});
    // The impulse acts 0.5 beside the centre, a turn of 0.5 * 0.1 = 0.05. A solid ball of radius
    // 0.5 has the inertia 0.4 * 0.25 = 0.1, so it spins at 0.5 radians a second.
    struck.AddForceAtPosition({0, 0, 0.1f}, {4.5f, 0, 0}, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_NEAR(twisted.GetTransform().EulerAngles().y, 90, 4);
    EXPECT_NEAR(struck.GetTransform().EulerAngles().y, 0.5f * Math::RadToDeg, 2);
}

TEST_F(BodyTest, AnExplosionPushesOutwardAndLessWithDistance)
{
    Rigidbody& near = MakeFloater({3, 0, 0});
    Rigidbody& far = MakeFloater({-12, 0, 0});
    for (Rigidbody* body : {&near, &far})
        body->AddExplosionForce(10, {}, 10, 4, ForceMode::Impulse);
    // The ball's surface is 2.5 from the centre of the blast, which leaves 1 - 2.5 / 10 = 0.75 of
    // the 10. The lift of 4 lowers the origin of the push, so its direction is (3, 4) / 5. The far
    // ball's surface, at 11.5, is out of reach.
    EXPECT_TRUE(IsNear(near.Velocity(), Vector3(0.6f, 0.8f, 0) * 7.5f));
    EXPECT_EQ(far.Velocity(), Vector3(0));
}

TEST_F(BodyTest, AForceThatIsNotANumberIsRefused)
{
    Rigidbody& ball = MakeFloater();
    ball.AddForce({Math::Infinity, 0, 0}, ForceMode::Impulse);
    RunFrames(3);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(0));
    EXPECT_EQ(Logs.Take(LogType::Error, "not a finite number"), 1);
}

TEST_F(BodyTest, ABodyMovesEvenlyFromFrameToFrame)
{
    Rigidbody& ball = MakeFloater();
    ball.SetVelocity({6, 0, 0});
    RunFrames(5);
    // A frame is 1/60 s, so a speed of 6 makes 0.1 a frame. Steps of 0.02 s do not line up with
    // frames: a body shown only where a step left it would stand still in some frames. Turning it
    // by hand must not disturb its path either.
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.GetTransform().Position().x;
        ball.GetTransform().Rotate(Math::Euler(0, 5, 0));
        RunFrames();
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 0.1f, 1e-3);
    }
}

TEST_F(BodyTest, ABodyCanBePlacedFrozenAndReleased)
{
    MakeFloor();
    Rigidbody& ball = MakeBall({0, 2, 0});
    Transform& transform = ball.GetTransform();
    RunSeconds(3);
    EXPECT_TRUE(IsNear(transform.Position(), {0, 0.5f, 0}, 0.02f));

    transform.SetPosition({7, 9, 0});
    RunSeconds(0.5);
    ball.SetKinematic(true);
    const Vector3 held = transform.Position();
    // From rest, half a second of fall is about 1.2, from 9 down to 7.8.
    EXPECT_TRUE(IsNear(held, {7, 7.8f, 0}, 0.2f));
    ball.AddForce({100, 0, 0}, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_EQ(transform.Position(), held);

    // The impulse given while the ball was held must not come out now: x has to stay 7.
    ball.SetKinematic(false);
    RunSeconds(3);
    EXPECT_TRUE(IsNear(transform.Position(), {7, 0.5f, 0}, 0.02f));
}

TEST_F(BodyTest, AFastBodyDoesNotPassThroughAThinWall)
{
    MakeBox({0, 0, 21}, {200, 10, 0.01f});
    for (const float radius : {0.02f, 0.1f, 0.5f}) {
        // At 200 a shot covers 4 in one step, far more than the wall's 0.01, so looking for
        // overlaps only where steps end would miss it. The places along x keep the shots off each
        // other.
        Rigidbody& shot = MakeFloater({radius * 50, 0, radius}, radius);
        shot.SetVelocity({0, 0, 200});
        RunSeconds(0.5);
        EXPECT_NEAR(shot.GetTransform().Position().z, 21 - radius, 0.15f);
    }
}

TEST_F(BodyTest, AFastBodyHandsItsMomentumToTheOneItHits)
{
    Rigidbody& target = MakeFloater({0, 0, 21});
    Rigidbody& shot = MakeFloater({}, 0.1f);
    target.Mass = 19;
    shot.SetVelocity({0, 0, 200});
    RunSeconds(0.5);
    // The shot's momentum of 1 * 200 shared by a mass of 1 + 19 gives 10.
    EXPECT_NEAR(target.Velocity().z, 10, 1);
}

TEST_F(BodyTest, AMovingColliderPushesASleepingBodyAside)
{
    MakeFloor();
    Rigidbody& ball = MakeBall({0, 0.5f, 3});
    Transform& plough = MakeBox({0, 0.6f, 0}).GetTransform();
    RunSeconds(3);
    for (int frame = 0; frame < 120; ++frame) {
        plough.SetPosition(plough.Position() + Vector3(0, 0, 0.04f));
        RunFrames();
    }
    // The plough ends at z = 4.8, beyond the ball's first place at 3, so a ball that slept on
    // would fail. Half the box and the ball's radius make 1, less 0.1 of tolerance.
    EXPECT_GT(ball.GetTransform().Position().z, plough.Position().z + 0.9f);
}

TEST_F(BodyTest, AJointStopsAtTheLimitOnEachSide)
{
    // The weight hangs in front of or behind the joint, so gravity bends the limb up to MaxBend in
    // the first pass and down to MinBend in the second.
    for (const auto& [reach, limit] : {std::pair(1.0f, 60.0f), {-1.0f, -10.0f}}) {
        Rigidbody& base = Spawn<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        SceneObject& limb = MakeObjectAt({reach * 5, 0, 0});
        limb.Add<SphereCollider>().SetCenter({0, 0, reach});
        limb.Add<Rigidbody>();
        auto& joint = limb.Add<Joint>();
        joint.TwistAxis = Axis::Forward;
        joint.MinBend = -10;
        joint.MaxBend = 60;
        joint.Connect(base);
        RunSeconds(3);
        EXPECT_LT(Math::Angle(limb.GetTransform().Rotation(), Math::AngleAxis(limit, Axis::Right)), 3);
        EXPECT_TRUE(IsNear(limb.GetTransform().Position(), {reach * 5, 0, 0}, 0.03f));
    }
}

TEST_F(BodyTest, ARagdollFallsHoldsTogetherAndComesToRest)
{
    MakeFloor();
    SceneObject& hips = DropRagdoll({}, {0, 100, 200});
    Transform& shin = hips.RequireDescendant("LeftShin").GetTransform();
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames();
        // The knee may not stretch by more than 0.1 in any frame, not merely at the end.
        ASSERT_TRUE(IsNear(shin.LocalPosition(), {0, -0.47f, 0}, 0.1f)) << frame;
    }
    for (Rigidbody* body : hips.GetAllInChildren<Rigidbody>()) {
        // Exactly zero, so the bodies have to be at rest and not just slow.
        EXPECT_EQ(body->Velocity(), Vector3(0));
        EXPECT_NEAR(body->CenterOfMass().y, 0.25f, 0.22f);
    }
    EXPECT_NEAR(hips.GetTransform().Position().z, 3, 2);

    // Takes a limb out of a ragdoll at rest, then pushes the hips so that the remaining bodies are
    // simulated without it.
    hips.RequireDescendant("LeftThigh").Destroy();
    hips.Require<Rigidbody>().AddForce({0, 50, 0}, ForceMode::Impulse);
    RunSeconds(1);
}

TEST_F(BodyTest, APileUpIsTheSameInEveryRunAndSettlesWithoutAllocating)
{
    const auto pileUp = [&] {
        MakeFloor();
        std::vector<SceneObject*> bodies;
        for (int i = 0; i < 6; ++i)
            bodies.push_back(&DropRagdoll({0.2f * float(i), 2.0f * float(i), 0}, {10, 0, 20}));
        RunSeconds(4);
        // Counting begins once the pile has had four seconds to settle, and is read before the
        // vector below allocates.
        const AllocationCounter allocations;
        RunSeconds(1);
        EXPECT_EQ(allocations.Count(), 0u);
        std::vector<Vector3> places;
        for (const SceneObject* hips : bodies)
            places.push_back(hips->GetTransform().Position());
        return places;
    };
    const std::vector<Vector3> first = pileUp();
    // Clears the first pile away, so the second starts from the same empty scene. The places are
    // compared exactly, with no tolerance.
    Restart();
    EXPECT_EQ(pileUp(), first);
}

}  // namespace
}  // namespace Thalor
