/*
 * Checks moving points along keyed paths at three levels: splines and curves as scene components,
 * and the plain three-axis animation curve. The fixture builds a spline from keys, optional times
 * and a place, and one test lets a spawned object ride it on the game clock. Most expected points
 * are worked out by hand from small key sets, so a changed key usually means a changed expectation
 * further down.
 */
#include "framework/paths/CRSpline3D.h"
#include "framework/paths/Curve3D.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

class Follower : public Component {
public:
    Ref<Path3D> Path;

protected:
    void Update() override
    {
        const float time = float(Time::Now());
        // The raw game time goes in unwrapped, so it is the path's wrap modes that decide what
        // happens past the last key.
        GetTransform().SetPose(Path->Evaluate(time), Math::LookRotation(Path->GetDirection(time, 0.01f)));
    }
};

class PathTest : public EngineTest {
protected:
    CRSpline3D& MakeSpline(std::vector<Vector3> keys, std::vector<float> times = {}, Vector3 place = {})
    {
        return MakeObjectAt(place).Add<CRSpline3D>([&](CRSpline3D& spline) {
            spline.Keys = keys;
            spline.Times = times;
        });
    }
};

TEST_F(PathTest, AnObjectFollowsALoopThroughEveryKeyAndSmoothlyOverItsJoint)
{
    CRSpline3D& loop =
        MakeSpline({{4, 0, 0}, {0, 0, 4}, {-4, 0, 0}, {0, 0, -4}, {4, 0, 0}}, {0, 1, 2, 3, 4}, {0, 9, 0});
    loop.PostWrapMode = WrapMode::Loop;
    loop.UseWorldSpace = false;
    const Transform& rider = Spawn<Follower>([&](Follower& follower) { follower.Path = loop; }).GetTransform();

    // Sixty frames make a second, and the keys are a second apart. The fifth key repeats the
    // first, so second 4 is compared with key 0 and second 5 with key 1. The path is in local
    // space, which is why its height of 9 is added to the bare key.
    for (int second = 1; second <= 5; ++second) {
        RunFrames(60);
        EXPECT_TRUE(IsNear(rider.Position(), loop.GetPoint(second % 4) + Vector3(0, 9, 0), 0.15f));
    }
    EXPECT_TRUE(IsNear(rider.Forward(), -Axis::Right, 0.1f));
    EXPECT_TRUE(IsNear(loop.GetDirection01(0, 0.001f), loop.GetDirection01(0.999f, 0.001f), 0.03f));
    // The tangent at the joint uses the keys on both sides of it, skipping the repeated one: from
    // {0, 0, -4} to {0, 0, 4} is 8 units in 2 seconds, or 4 a second along z.
    EXPECT_TRUE(IsNear(loop.GetVelocity(0), {0, 0, 4}));
}

TEST_F(PathTest, TimesAndIndicesWrapByTheirModes)
{
    // Key number i lies at x = i and, with no times given, is reached at second i, so the wrapped
    // time can be read straight off the point. Over a length of 4, time 4.25 loops to 0.25 and
    // bounces to 3.75.
    CRSpline3D& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    const struct {
        WrapMode Mode;
        int IndexAfter, IndexBefore;
        float TimeAfter, TimeBefore;
    } cases[] = {{WrapMode::ClampForever, 4, 0, 4, 0},
                 {WrapMode::Loop, 2, 3, 0.25f, 3.75f},
                 {WrapMode::PingPong, 2, 1, 3.75f, 0.25f}};
    for (const auto& expected : cases) {
        spline.PreWrapMode = spline.PostWrapMode = expected.Mode;
        EXPECT_EQ(spline.GetValidIndex(7), expected.IndexAfter);
        EXPECT_EQ(spline.GetValidIndex(-1), expected.IndexBefore);
        EXPECT_TRUE(IsNear(spline.Evaluate(4.25f), Axis::Right * expected.TimeAfter));
        EXPECT_TRUE(IsNear(spline.Evaluate(-0.25f), Axis::Right * expected.TimeBefore));
    }
}

TEST_F(PathTest, MeasuresAndSamples)
{
    CRSpline3D& line = MakeSpline({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {0, 0.1f, 0.7f});
    line.PostWrapMode = WrapMode::Loop;
    EXPECT_NEAR(Path3D::CalcDistances(&line, 1).at(1), 1, 1e-3f);
    EXPECT_NEAR(Path3D::CalcDistances(&line, 1).at(2), 3, 1e-3f);
    EXPECT_NEAR(Path3D::CalcDeltaDistances(&line, 1).at(2), 2, 1e-3f);
    // The path loops, so a last sample that overshot 0.7 by a rounding error would land back on
    // the first key. Trying many counts covers many different step sizes.
    for (int count = 2; count < 30; ++count)
        EXPECT_TRUE(IsNear(Path3D::CalcPoints(line, count).back(), {3, 0, 0}));
    EXPECT_THROW(Path3D::CalcPoints(line, 1), std::invalid_argument);
    EXPECT_THROW(CRSpline3D::Interpolate(line.Keys, 0), std::invalid_argument);

    const std::vector<Vector3> smooth = CRSpline3D::SmoothCurve(line.Keys, 2);
    ASSERT_EQ(smooth.size(), 6u);
    // The smoothed curve is drawn towards the middle key rather than through it. Point 2 of 0 to 5
    // is at 0.4, where the keys weigh in as a quadratic Bezier: 2 * 0.4 * 0.6 * 1 + 0.4 * 0.4 * 3
    // = 0.96.
    EXPECT_TRUE(IsNear(smooth[2], {0.96f, 0, 0}));
    EXPECT_EQ(smooth.back(), line.Keys.back());
}

TEST_F(PathTest, IncompletePathsStillGivePoints)
{
    // Without keys the spline runs from its own place along z, one unit after one second.
    EXPECT_TRUE(IsNear(MakeSpline({}, {}, {1, 2, 3}).Evaluate(1), {1, 2, 4}));
    // Two keys at the same time leave no interval to divide by, and the first key is the answer.
    EXPECT_TRUE(IsNear(MakeSpline({{1, 0, 0}, {2, 0, 0}}, {0, 0}).Evaluate(3), {1, 0, 0}));
    EXPECT_TRUE(IsNear(MakeSpline({{1, 0, 0}, {2, 0, 0}}, {5, 6}).Evaluate(0), {1, 0, 0}));
    EXPECT_TRUE(IsNear(MakeObjectAt({1, 2, 3}).Add<Curve3D>().Evaluate(1), {1, 2, 3}));
}

TEST_F(PathTest, ACurveSortsItsKeysAndRepeatsThem)
{
    const auto& curve = Spawn<Curve3D>([](Curve3D& made) {
        made.Keys = {{2, {10, 0, 0}}, {0, {0, 0, 0}}, {1, {0, 6, 0}}};
        made.PostWrapMode = WrapMode::PingPong;
    });
    // The keys are given in the order 2, 0, 1, and only sorted do they span 0 to 2. Time 3 is one
    // past the end, so it bounces back to 1.
    EXPECT_EQ(curve.TimeLength(), 2);
    EXPECT_TRUE(IsNear(curve.Evaluate(3), {0, 6, 0}));
}

TEST(AnimationCurve3DTest, KeysAreEditedOnAllAxesTogether)
{
    const Vector3 end{10, 20, 30};
    // Easing follows t * t * (3 - 2t), which is 0.0625 * 2.5 = 0.15625 at a quarter.
    EXPECT_TRUE(IsNear(AnimationCurve3D::EaseInOut(0, {}, 1, end).Evaluate(0.25f), end * 0.15625f));
    AnimationCurve3D curve = AnimationCurve3D::Linear(0, {}, 1, end);
    EXPECT_TRUE(IsNear(curve.Evaluate(0.25f), end * 0.25f));

    curve.AddKey({-1, end});
    // Moving a key past the others changes its index, and the new one is returned. The keys are
    // now at 0, 1 and 2 with values of 0, 1 and 4 times the end.
    EXPECT_EQ(curve.MoveKey(0, {2, end * 4.0f}), 2);
    curve.SmoothTangents(1, 0);
    // The slopes on either side of the middle key are 1 and 3 times the end, and with a weight of
    // 0 both tangents become their mean, 2.
    EXPECT_EQ(curve[1], (Keyframe3D{1, end, end * 2.0f, end * 2.0f}));
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Evaluate(0), end);
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
    // The three axes must have the same keys, so an x curve with empty y and z curves is refused.
    EXPECT_THROW(AnimationCurve3D::Create(AnimationCurve::Constant(1), {}, {}), std::out_of_range);
}

TEST(AnimationCurve3DTest, KeysComeBackAsTheyWentInAndEveryAxisWraps)
{
    const Keyframe3D keys[] = {{0, {1, 2, 3}, {1, 0, -1}, {2, 0, -2}}, {2, {5, 6, 7}}};
    const AnimationCurve3D lone(std::span(keys, 1));
    // A lone key gives its value at any time; its tangents, though not zero, must not tilt the
    // curve.
    for (const float time : {-5.0f, 0.0f, 3.0f})
        EXPECT_EQ(lone.Evaluate(time), keys[0].Value) << time;

    AnimationCurve3D curve(keys);
    EXPECT_EQ(curve.GetKeys(), std::vector<Keyframe3D>(std::begin(keys), std::end(keys)));
    EXPECT_EQ(curve.Evaluate(2.5f), keys[1].Value);
    curve.SetPostWrapMode(CurveWrap::Loop);
    EXPECT_EQ(curve.PostWrapMode(), CurveWrap::Loop);
    EXPECT_EQ(curve.PreWrapMode(), CurveWrap::Clamp);
    EXPECT_TRUE(IsNear(curve.Evaluate(2.5f), curve.Evaluate(0.5f)));

    // Only times are compared, so two keys with different values can still count as equal.
    EXPECT_LT(Keyframe3D::Compare({1}, {2}), 0);
    EXPECT_EQ(Keyframe3D::Compare({2}, {2, {1, 1, 1}}), 0);
    EXPECT_GT(Keyframe3D::Compare({2}, {1}), 0);
}

}  // namespace
}  // namespace Thalor::Framework
