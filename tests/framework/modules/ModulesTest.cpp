/*
 * Tests small modules one by one: level and price curves, visibility, delays, movement, wrapping,
 * light and texture animation, camera shakes, wheels and the meter. The curve tests compare tables
 * of arguments and answers with direct calls. The others build a small scene, let virtual time run
 * and read transforms, renderers or components. Where a module acts as soon as it is added, its
 * fields are filled in a setup callback or its listener is attached beforehand.
 */
#include "engine/render/Light.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/EventManager.h"
#include "framework/core/Global.h"
#include "framework/modules/ActiveOnVisible.h"
#include "framework/modules/AuthoringAids.h"
#include "framework/modules/DelayedSwitch.h"
#include "framework/modules/FreezeTransform.h"
#include "framework/modules/GemFormula.h"
#include "framework/modules/LightAnimator.h"
#include "framework/modules/LinearCurve.h"
#include "framework/modules/LinkActivation.h"
#include "framework/modules/ObjectWrapper2D.h"
#include "framework/modules/Rotator.h"
#include "framework/modules/ShadowMover.h"
#include "framework/modules/ShakeSource.h"
#include "framework/modules/StartupDelay.h"
#include "framework/modules/TextureSheetAnimation.h"
#include "framework/modules/UVShift.h"
#include "framework/modules/Vehicles.h"
#include "support/PhysicsProps.h"
#include "support/RenderTest.h"

namespace Thalor::Framework::Modules {
namespace {

class LevelCurveTest : public EngineTest {
protected:
    using Answers = std::initializer_list<std::pair<double, double>>;

    // The first range runs to level 3 at 10 per level, the second to level 5 at 20. Their
    // thresholds are therefore 10, 20, 30, 50 and 70, and later levels go on in steps of 20.
    LevelCurveTest() { Curve.Levels = {{3, 10}, {5, 20}}; }

    // Takes the question as a member pointer, so one table of pairs can test methods with
    // different argument and result types; answers are compared as doubles within 0.001.
    template <class Result, class Argument>
    void Expect(Result (LinearCurve::*question)(Argument) const, Answers answers) const
    {
        for (const auto& [argument, answer] : answers)
            EXPECT_NEAR(double((Curve.*question)(Argument(argument))), answer, 0.001) << "asked for " << argument;
    }

    LinearCurve& Curve = Spawn<LinearCurve>();
};

TEST_F(LevelCurveTest, ValuesAndMultipliersRunOnPastTheLastRange)
{
    // Level 7 lies past the last range: 3 * 10 + 4 * 20 = 110.
    Expect(&LinearCurve::Evaluate, {{0, 0}, {1, 10}, {3, 30}, {4, 50}, {5, 70}, {7, 110}});
    Expect(&LinearCurve::LevelToXp, {{0.5, 0}, {1.5, 15}, {4, 50}, {6, 90}});
    Expect(&LinearCurve::GetMultiplierByLevel, {{0, 10}, {3, 10}, {4, 20}, {9, 20}});
    // Each multiplier is approached from the one before it. Level 1 is a third of the way to 10,
    // level 4 is halfway from 10 to 20, and level 0 gives 1 instead of 0.
    Expect(&LinearCurve::GetLerpedMultiplierFByLevel, {{0, 1}, {1, 3.333}, {3, 10}, {4, 15}, {6, 20}});
    Expect(&LinearCurve::GetMultiplierByValue, {{30, 10}, {31, 20}, {100, 20}});
    // The second range covers the amounts from 30 to 70, so 31 gives 10 + 10 * 1 / 40 = 10.25.
    Expect(&LinearCurve::GetLerpedMultiplierFByValue, {{0, 1}, {15, 5}, {31, 10.25}, {100, 20}});
}

TEST_F(LevelCurveTest, AnAmountOnAThresholdStaysOnTheLowerLevel)
{
    // XpToLevel has an overload that also returns a fraction, so the template arguments are
    // spelled out to select the one with a single parameter.
    Expect<int64_t, double>(&LinearCurve::XpToLevel, {{0, 0}, {10, 0}, {11, 1}, {30, 2}, {31, 3}, {90, 5}, {91, 6}});
    Expect(&LinearCurve::GetLevel, {{0, 1}, {10, 1}, {11, 2}, {30, 3}, {31, 4}, {71, 6}, {90, 6}, {91, 7}});
    // Counts from zero within the current level: 32 is the second amount above the threshold 30,
    // so its index is 1.
    Expect(&LinearCurve::GetIndex, {{1, 0}, {10, 9}, {11, 0}, {31, 0}, {32, 1}, {72, 1}, {91, 0}});
    // The fraction is the part of the current level already covered: 40 is 10 past the threshold
    // 30 in a level of 20, which gives 0.5.
    for (const auto& [amount, expected] : Answers{{0, 0}, {10, 1}, {40, 0.5}, {91, 0.05}}) {
        float fraction = -1;
        Curve.XpToLevel(amount, fraction);
        EXPECT_FLOAT_EQ(fraction, float(expected));
    }
}

TEST_F(LevelCurveTest, ALastMultiplierOfZeroEndsTheLevelsAndNoRangesAreAnError)
{
    // Levels that cost nothing could go on without end, so both questions must stop at 5, the end
    // of the last range.
    Curve.Levels.back().Multiplier = 0;
    EXPECT_EQ(Curve.XpToLevel(1e9), 5);
    EXPECT_EQ(Curve.GetLevel(1e9f), 5);
    Curve.Levels.clear();
    EXPECT_THROW(Curve.GetLevel(1), std::out_of_range);
}

TEST_F(LevelCurveTest, PartOfAGemCountsAsAWholeOne)
{
    const auto& price = Spawn<GemFormula>();
    constexpr double Day = 86400;
    // One second past the hour already raises the price from 20 to 21. The longest time, 5184000
    // seconds, still fits a float exactly.
    for (const auto& [seconds, gems] : Answers{
             {0, 0}, {1, 1}, {1800, 11}, {3600, 20}, {3601, 21}, {2 * Day, 384}, {30 * Day, 2300}, {60 * Day, 3996}})
        EXPECT_EQ(price.GetGem(float(seconds)), gems) << seconds;
}

class ModulesTest : public RenderTest {
protected:
    static MeshRenderer& AddCube(Vector3 position = {})
    {
        return AddShape(MeshShapes::Cube(), Material::Lit(), position);
    }
    static Vector2 OffsetOf(const Renderer& renderer)
    {
        return renderer.SharedMaterial()->GetTextureOffset("_MainTex");
    }

    static void Hit(SceneObject& object, HitType type)
    {
        HitEventArgs args(nullptr, type, HitSource::None, nullptr);
        args.Damage = 100;
        object.Require<EventManager>().RaiseHit(nullptr, args);
    }
};

TEST_F(ModulesTest, ABodyIsHeldStillWhileItsMarkerIsOutOfSight)
{
    Rigidbody& ball = MakeBall({});
    Transform& marker = AddCube({0, 0, -10}).GetTransform();
    auto& waker = marker.GetObject().Add<ActiveOnVisible>([&](auto& it) { it.Root = ball.GetTransform(); });
    const auto isAwakeWithMarkerAt = [&](float z) {
        marker.SetPosition({0, 0, z});
        RunFrames(2);
        // Collider and body must switch together; a body that stayed dynamic without its collider
        // would fall through things.
        EXPECT_EQ(ball.GetObject().Require<Collider>().IsEnabled(), ball.IsDynamic());
        return ball.IsDynamic() && ball.UseGravity;
    };
    EXPECT_FALSE(isAwakeWithMarkerAt(-10));
    EXPECT_TRUE(isAwakeWithMarkerAt(10));
    EXPECT_FALSE(isAwakeWithMarkerAt(-10));
    // With Deactive off, the body wakes when the marker is seen but is not put back to sleep when
    // the marker leaves the view.
    waker.Deactive = false;
    EXPECT_TRUE(isAwakeWithMarkerAt(10) && isAwakeWithMarkerAt(-10));
}

TEST_F(ModulesTest, AnInverseLinkShowsItsObjectsWhileItsOwnIsOff)
{
    SceneObject& linked = MakeObjectAt({});
    auto& link = Spawn<LinkActivation>([&](LinkActivation& it) {
        it.Inverse = true;
        // The empty entry comes first, so the link has to skip it to reach the object behind it.
        it.Links = {nullptr, linked};
    });
    EXPECT_FALSE(linked.IsActive());
    // EditorObject switches the link's own object off here, which the inverse link answers by
    // showing its objects.
    link.GetObject().Add<EditorObject>();
    EXPECT_TRUE(linked.IsActive());
}

TEST_F(ModulesTest, OfTheDelaysOnlyTheRenderersRunsWhileTimeStandsStill)
{
    MeshRenderer& renderer = AddCube();
    SceneObject& object = renderer.GetObject();
    const Collider& collider = object.Add<BoxCollider>();
    object.Add<DelayCollider>();
    object.Add<DelayRender>();
    int calls = 0;
    object.Add<StartupDelay>().Events.Add([&] { ++calls; });
    EXPECT_FALSE(renderer.IsEnabled());

    // At scale 0 game time stands still, so the renderer's delay must run on unscaled time while
    // the other two wait.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(renderer.IsEnabled() && !collider.IsEnabled() && calls == 0);
    Time::SetScale(1);
    RunSeconds(3);
    EXPECT_TRUE(collider.IsEnabled() && calls == 1);

    // Activating the object again starts both delays anew, so renderer and collider are hidden
    // once more.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(renderer.IsEnabled() || collider.IsEnabled());
}

TEST_F(ModulesTest, ThingsTurnDriftAndStayFrozenEvenInAPause)
{
    // 45 degrees at speed 2 make a quarter turn in one second. The object starts out facing down:
    // a turn about the world's up axis leaves that direction as it is, while a turn about its own
    // up axis swings it to the right.
    const auto spin = [&](Space space) -> Transform& {
        auto& rotator = Spawn<Rotator>();
        rotator.Space = space;
        rotator.EulerAngles = {0, 45, 0};
        rotator.Speed = 2;
        rotator.GetTransform().SetEulerAngles({90, 0, 0});
        return rotator.GetTransform();
    };
    const Transform& aboutWorld = spin(Space::World);
    const Transform& aboutItself = spin(Space::Self);
    auto& shadow = MakeObjectAt({0, 2, 0}).Add<ShadowMover>();
    // One second at speed 0.9 reaches 0.9 on the curve. A lap is 0.6 long, so that is 0.3 into the
    // second lap, where the peak lies.
    shadow.MovementX = {{0, 0}, {0.3f, 10}, {0.6f, 0}};
    shadow.Speed = 0.9f;
    Transform& frozen = MakeObjectAt({1, 2, 3}).Add<FreezeTransform>().GetTransform();
    frozen.SetPosition({});

    Global::IsGamePaused = true;
    RunSeconds(1);
    EXPECT_TRUE(IsNear(aboutWorld.Forward(), -Axis::Up));
    EXPECT_TRUE(IsNear(aboutItself.Forward(), Axis::Right));
    EXPECT_TRUE(IsNear(shadow.GetTransform().Position(), {1, 2, 0})) << "at the peak of its second lap";
    EXPECT_EQ(frozen.Position(), Vector3(1, 2, 3));
}

TEST_F(ModulesTest, AWrappedRowAlwaysReachesPastTheViewAndMovesOnlyItsEnds)
{
    constexpr float Width = 10;
    Eye->Orthographic = true;
    const SceneObject& row = SceneObject::Create("Row", [](SceneObject& object) {
        for (int i = 0; i < 5; ++i)
            object.AddChild("Piece");
        object.Add<ObjectWrapper2D>();
    });
    RunFrames();
    // Half the width of the view plus one piece, so the row must stick out by a full piece on both
    // sides.
    const float reach = Eye->OrthographicSize * Eye->Aspect() + Width;
    for (const float x : {0.0f, 14.0f, -33.0f, 1000.0f}) {
        Eye->GetTransform().SetPosition({x, 0, 0});
        RunFrames();
        std::vector<float> places;
        for (const SceneObject* piece : row.Children())
            places.push_back(piece->GetTransform().Position().x);
        // Must be checked before sorting, while index 2 still means the same piece. It starts at 0
        // and may be moved by multiples of 50.
        EXPECT_EQ(std::fmod(places[2], 5 * Width), 0) << "a piece only ever jumps by the row's length";
        std::ranges::sort(places);
        // Five pieces 10 apart span 40 between the outer centers; a gap or an overlap would change
        // that.
        EXPECT_EQ(places.back() - places.front(), 4 * Width);
        EXPECT_LE(places.front() - Width / 2, x - reach);
        EXPECT_GE(places.back() + Width / 2, x + reach);
    }
}

TEST_F(ModulesTest, ALightLoopsThroughTheCurvesThatHaveKeys)
{
    auto& light = Spawn<Light>();
    auto& flicker = light.GetObject().Add<LightAnimator>();
    flicker.Intencity = {{0, 2}, {0.05f, 4}, {0.1f, 2}};
    flicker.Range = {{0, 99}};
    RunSeconds(2);
    EXPECT_TRUE(RunUntil([&] { return light.Intensity > 3.9f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return light.Intensity < 2.1f; }, 1));
    // The curve for Range has a single key, which gives no stretch to loop over, so the light
    // keeps its range of 10.
    EXPECT_EQ(light.Range, 10);
}

TEST_F(ModulesTest, ASheetPlaysFromItsTopLeftOnACopyOfTheMaterial)
{
    MeshRenderer& cube = AddCube();
    const std::shared_ptr<Material> shared = cube.SharedMaterial();
    auto& sheet = Spawn<TextureSheetAnimation>([&](auto& it) { it.Renderers = {cube}; });
    // Half a frame extra keeps the check away from a frame change. Frame 5 of a 4 by 4 sheet is in
    // the second column and second row; counted from the top, its offset is (0.25, 1 - 2 * 0.25).
    RunSeconds(5.5 / 16);
    EXPECT_EQ(OffsetOf(cube), Vector2(0.25f, 0.5f));
    EXPECT_EQ(cube.SharedMaterial()->GetTextureScale("_MainTex"), Vector2(0.25f));
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0));
    RunSeconds(2);
    // Without Loop the sheet stays on its last frame, although two more seconds have passed.
    EXPECT_EQ(sheet.FrameIndex(), 15);

    sheet.Loop = sheet.Inverse = true;
    sheet.Simulate(1);
    sheet.Simulate(5.5f / 16);
    // This offset belongs to frame 9, in the second column of the third row: 1 - 3 * 0.25 = 0.25.
    EXPECT_EQ(OffsetOf(cube), Vector2(0.25f, 0.25f));
}

TEST_F(ModulesTest, ATextureScrollsExceptInAPause)
{
    MeshRenderer& cube = AddCube();
    cube.GetObject().Add<UVShift>().Speed = {3, 0};
    RunSeconds(1);
    Global::IsGamePaused = true;
    RunSeconds(1);
    EXPECT_NEAR(OffsetOf(cube).x, 3, 0.001f);
}

TEST_F(ModulesTest, EnablingAndDyingShakeTheCamerasFromWhereTheyHappen)
{
    std::vector<float> sources;
    // Listens before the shake modules are added, because ShakeOnEnable shakes at once, while the
    // barrel is still at x = 1.
    CameraShake::ShakeAll.Add([&](Object*, const CameraShakeEventArgs& args) { sources.push_back(args.Source.x); });
    SceneObject& barrel = MakeObjectAt({1, 0, 0});
    const auto& events = barrel.Add<EventManager>();
    barrel.Add<ShakeOnEnable>();
    barrel.Add<ShakeOnDie>();
    barrel.GetTransform().SetPosition({2, 0, 0});
    events.RaiseDie(nullptr);
    EXPECT_EQ(sources, (std::vector<float>{1, 2}));
}

TEST_F(ModulesTest, TheRightKindOfHitFlattensAWheelAndTiltsItsChassis)
{
    auto& chassis = Spawn<Vehicles::PuncturableChassis>();
    SceneObject& object = MakeObjectAt({0, 1, 0});
    object.Add<EventManager>();
    auto& wheel = object.Add<Vehicles::PuncturableWheel>();
    wheel.Chassis = chassis;
    wheel.PunctureHitType = HitType::Explosion;
    RunFrames();

    Hit(object, HitType::Bullet);
    EXPECT_EQ(wheel.CurrentHealth(), 100);
    // The hit carries a second flag as well, so the wheel must test for its own type within the
    // mask rather than for equality.
    Hit(object, HitType::Explosion | HitType::Hit1);
    RunSeconds(1);
    EXPECT_TRUE(wheel.IsDead());
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, 0.8f);
    EXPECT_TRUE(IsNear(chassis.GetTransform().EulerAngles(), {2, 0, 2}, 0.15f));
    // Once the tilt is done, the chassis disables itself.
    EXPECT_FALSE(chassis.IsEnabled());
}

TEST_F(ModulesTest, AMeterMovesTheTransformThatAnEndIsLockedTo)
{
    auto& meter = Spawn<Meter>();
    meter.LockEndPoint = Eye->GetTransform();
    meter.SetStartPosition({3, 0, 0});
    meter.SetEndPosition({0, 4, 0});
    EXPECT_EQ(Eye->GetTransform().Position().y, 4);
    // The ends at (3, 0, 0) and (0, 4, 0) form a right triangle with the origin, so the distance
    // is the square root of 9 + 16.
    EXPECT_EQ(meter.Distance(), 5);
}

}  // namespace
}  // namespace Thalor::Framework::Modules
