/*
 * Exercises the general helpers: packed text, request addresses, e-mail checks, weighted choice,
 * visibility, object hierarchies, skin scaling, and the geometry and number functions. The tests
 * named HelpersTest run inside the engine fixture, since they spawn objects, set the clock or
 * resize the screen and then run frames. Those named MathHelper call pure functions and need no
 * engine. Many inputs sit on a boundary, so the expected values also fix which side of it counts.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Compression.h"
#include "engine/render/Camera.h"
#include "framework/core/Utility.h"
#include "framework/core/collections/Comparers.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/screen/DynamicSkin.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace Thalor::Framework {
namespace {

using HelpersTest = EngineTest;
using namespace MathHelper;

TEST_F(HelpersTest, CompressedRepliesKeepPersianAndAreBounded)
{
    const auto gzip = [](std::string_view text) {
        return Compression::Compress(AsBytes(text), Compression::Container::Gzip);
    };
    EXPECT_EQ(Utility::GetText(gzip("سلام")), "سلام");
    EXPECT_EQ(Utility::GetText(AsBytes("\xFF plain")), "\xFF plain");
    EXPECT_THROW(Utility::GetText(gzip(std::string(Compression::DefaultSizeLimit + 1, 'x'))), std::runtime_error);
    EXPECT_EQ(Utility::UnCompressString(Utility::CompressString("سلام")), "سلام");
    EXPECT_THROW(Utility::UnCompressString("***"), std::runtime_error);
}

TEST_F(HelpersTest, RequestsCarryTheLocalDateAndAnUpperCaseDigest)
{
    // The clock stands at 23:00 on 4 March with an offset of two hours, so the local day is
    // already the 5th. Year, month and day are joined without padding, which gives 202535.
    Calendar::Set(CalendarTime(2025, 3, 4, 23), TimeSpan::FromSeconds(2 * 3600));
    EXPECT_EQ(Utility::UntiCacheURL("x/a.xml"), "x/a.xml?202535");
    EXPECT_EQ(Utility::UntiCacheURL("x/a.php?"), "x/a.php?202535");
    EXPECT_EQ(Utility::UntiCacheURL("x/a.php?id=1"), "x/a.php?id=1&202535");
    EXPECT_EQ(Utility::GenerateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST_F(HelpersTest, EmailAddressesNeedANameAndADomainOrFourOctets)
{
    for (const char* good : {"a@bc.de", "1.2@b-c.de.x9", "a_b@255.0.010.9"})
        EXPECT_TRUE(Utility::IsEmailValid(good)) << good;
    for (const char* bad : {"", "1@bc.de", "a.@bc.de", "a@b.de", "a@bc.d", "a@-c.de", "a@bc.9e", "a@bc", "a@b@bc.de",
                            "a@256.1.1.1", "a b@bc.de"})
        EXPECT_FALSE(Utility::IsEmailValid(bad)) << bad;
    // The last label may have 24 characters but not 25. The address of 100,000 characters below
    // has to be refused without failing on its length.
    EXPECT_TRUE(Utility::IsEmailValid("a@bc." + std::string(24, 'x')));
    EXPECT_FALSE(Utility::IsEmailValid("a@bc." + std::string(25, 'x')));
    EXPECT_FALSE(Utility::IsEmailValid("a@" + std::string(100'000, 'x') + "!"));
}

TEST_F(HelpersTest, WeightedChoiceNeverTakesAZeroWeightWhileThereIsAnother)
{
    const float weights[] = {0, 1, 3, 0};
    std::array<int, 4> counts{};
    // The weights add up to 4, so index 1 should come up in a quarter of 4000 draws. The tolerance
    // of 100 is about 3.6 standard deviations of that count, and at() throws should the helper
    // return -1.
    for (int i = 0; i < 4000; ++i)
        ++counts.at(Utility::RandomByChance(weights));
    EXPECT_NEAR(counts[1], 1000, 100);
    EXPECT_EQ(counts[0] + counts[3], 0);
    EXPECT_EQ(Utility::RandomByChance(weights, 1e30f), 2);
    EXPECT_EQ(Utility::RandomByChance(std::array{0.0f, 0.0f}), 1);
    EXPECT_EQ(Utility::RandomByChance({}), -1);
    EXPECT_THROW(Utility::RandomByChance(std::array{1.0f, -1.0f}), std::out_of_range);
}

TEST_F(HelpersTest, APointBehindTheCameraIsNotSeenThoughItProjectsIntoTheView)
{
    const Camera& eye = Spawn<Camera>();
    EXPECT_TRUE(Utility::IsVisible(Vector3(0, 0, 3), eye));
    // Divided by its negative depth, this point still lands in the middle of the view, so the
    // position on the screen alone cannot rule it out.
    EXPECT_FALSE(Utility::IsVisible(Vector3(0, 0, -3), eye));
    EXPECT_FALSE(Utility::IsVisible(Vector3(50, 0, 3), eye));
}

TEST_F(HelpersTest, HierarchiesAreNamedSortedAndEmptied)
{
    SceneObject& root = SceneObject::Create("Root");
    std::vector<Ref<SceneObject>> limbs = {root.AddChild("Leg"), root.AddChild("arm"), root.AddChild("Tail")};
    SceneObjectNameComparer::Instance().Descending = true;
    // Descending order gives Tail, Leg, arm when case is ignored. By character code the lower-case
    // arm would come first, and the index below would be 0.
    Utility::QuickSort(limbs, SceneObjectNameComparer::Instance());
    EXPECT_EQ(Utility::IndexOf(limbs, root.FindChild("arm")), 2);
    EXPECT_EQ(Utility::GetPath(&root, limbs[0]->AddChild("Tip")), "Tail/Tip");

    Utility::DestroyChildren(root);
    EXPECT_EQ(root.ChildCount(), 0);
    RunFrames();
    EXPECT_FALSE(limbs[0] || limbs[1] || limbs[2]);
}

TEST_F(HelpersTest, ASkinIsScaledOncePerScreenSize)
{
    Screen::SetResolution(1920, 1080);
    auto& scaler = Spawn<DynamicSkin>();
    const auto skin = scaler.Skin = std::make_shared<GuiSkin>();
    RunFrames();
    // A changed setting does not touch a skin already scaled for this screen: the font stays at
    // 30, a tenth of the unit of 300 pixels. A screen of a third of the size has a unit of 100,
    // and half of that is 50.
    scaler.LabelFontSize = 0.5f;
    RunFrames();
    EXPECT_EQ(skin->Label.FontSize, 30);
    EXPECT_FLOAT_EQ(skin->VerticalSliderThumb.FixedHeight, 60);

    Screen::SetResolution(640, 360);
    RunFrames();
    EXPECT_EQ(skin->Label.FontSize, 50);
}

TEST_F(HelpersTest, ASkinGivenLateWaitsForTheNextTurnOfTheScreen)
{
    Screen::SetResolution(1920, 1080);
    auto& scaler = Spawn<DynamicSkin>();
    RunFrames();
    const auto skin = scaler.Skin = std::make_shared<GuiSkin>();
    const int unscaled = skin->Label.FontSize;
    // Overflows count in hundredths of the unit, here 3 pixels each. The products 3, -3, 1.5 and
    // -0.3 come out as 3, -3, 1 and -1, as rounding down gives.
    scaler.VerticalSliderOverflow = {.Left = 1, .Top = -1, .Right = 0.5f, .Bottom = -0.1f};
    RunFrames();
    EXPECT_EQ(skin->Label.FontSize, unscaled);

    // Turned on its side, the screen keeps its unit of 300 pixels.
    Screen::SetResolution(1080, 1920);
    RunFrames();
    EXPECT_EQ(skin->Label.FontSize, 30);
    const Edges overflow = skin->VerticalSlider.Overflow;
    EXPECT_EQ(std::vector({overflow.Left, overflow.Top, overflow.Right, overflow.Bottom}),
              std::vector({3.0f, -3.0f, 1.0f, -1.0f}));
}

TEST(MathHelper, AnglesWrapAsByWholeTurnsWithBothEndsKept)
{
    // Multiples of 22.5 are exact in a float, so equality can be asked for. The loop below turns
    // an angle only while it is outside the range, so 540 becomes 180 and -540 becomes -180, and
    // neither end is folded onto the other.
    for (float angle = -1080; angle <= 1080; angle += 22.5f) {
        for (const auto& [low, clamp] : {std::pair(-180.0f, &ClampAngle180), std::pair(0.0f, &ClampAngle360)}) {
            float expected = angle;
            while (expected < low || expected > low + 360)
                expected += expected < low ? 360 : -360;
            EXPECT_EQ(clamp(angle), expected) << angle;
        }
    }
    // 27,777,777 whole turns leave 280 degrees, which is -80 in this range.
    EXPECT_EQ(ClampAngle180(1e10f), -80);
    EXPECT_EQ(ClampAngle360(Math::Infinity), Math::Infinity);
}

TEST(MathHelper, DirectionsAreMeasuredInTheEnginesHandedness)
{
    EXPECT_FLOAT_EQ(HorizontalAngle(Axis::Right), 90);
    EXPECT_FLOAT_EQ(VerticalAngle({1, -1, 0}), -45);
    EXPECT_FLOAT_EQ(VerticalAngle(Axis::Up), 90);
    EXPECT_EQ(VerticalAngle(Vector3(0)), 0);
    EXPECT_FLOAT_EQ(AngleAroundAxis({1, 5, 0}, Axis::Forward, Axis::Up), -90);
    EXPECT_TRUE(IsNear(GetCirclePath(4)[1], Axis::Right));
    EXPECT_THROW(GetCirclePath(2), std::invalid_argument);
    EXPECT_TRUE(IsNear(RotatePointAroundPivot({1, 0, 2}, {1, 0, 0}, {0, 90, 0}), {3, 0, 0}));
    EXPECT_EQ(ProjectPointOnLine({5, 5, 5}, {1, 1, 1}, Vector3(0)), Vector3(1));
    EXPECT_FLOAT_EQ(FrameFrustumWidth(90, 2, FrustumWidthAtDistance(90, 2, 7)), 7);
}

TEST(MathHelper, LinesTrianglesAndRectanglesMeetWhereExpected)
{
    Vector2 at;
    // The lines are taken as endless: the second one, y = x - 1, reaches the first at x = 1,
    // before its own starting point.
    EXPECT_TRUE(LineLineIntersection({0, 0}, {1, 0}, {2, 1}, {4, 3}, at));
    EXPECT_EQ(at, Vector2(1, 0));
    EXPECT_FALSE(LineLineIntersection({0, 0}, {1, 0}, {0, 1}, {5, 1}, at));
    EXPECT_TRUE(LineLineSegmentIntersection({0, 0}, {4, 0}, {1, -1}, {3, 1}, at));
    EXPECT_EQ(at, Vector2(2, 0));
    EXPECT_FALSE(LineLineSegmentIntersection({0, 0}, {1, 0}, {1, -1}, {3, 1}, at));
    // Meeting at the shared end (1, 0) does not count as crossing.
    EXPECT_FALSE(LineLineSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, -1}, at));

    EXPECT_TRUE(IsPointInTriangle({1, 0}, {0, 0}, {4, 0}, {0, 4}));
    // The point lies on an edge, and there the winding decides: the same corners in clockwise
    // order leave it out.
    EXPECT_FALSE(IsPointInTriangle({1, 0}, {0, 0}, {0, 4}, {4, 0}));
    Vector3 weights;
    Barycentric({1, 2}, {0, 0}, {8, 0}, {0, 4}, weights.x, weights.y, weights.z);
    EXPECT_EQ(weights, Vector3(0.375f, 0.125f, 0.5f));

    // The second argument is a point to aim at, not a direction. From the centre (2, 1) the way to
    // (-6, 3) leaves through the left edge after a quarter of its length, at y = 1 + 0.5.
    EXPECT_EQ(IntersectRectWithRayFromCenter({0, 0, 4, 2}, {-6, 3}), Vector2(0, 1.5f));
    EXPECT_EQ(DistancePointToRectangle({3, 4}, {-1, -1, 1, 1}), 5);
    EXPECT_EQ(Intersect({0, 0, 1, 1}, {1, 0, 1, 1}), Rect());
    EXPECT_EQ(Union({0, 0, 1, 1}, {1, 0, 1, 1}), (Rect{0, 0, 2, 1}));
}

TEST(MathHelper, NumbersAreScaledForPeople)
{
    EXPECT_EQ(SizeSuffix(0), "0 bytes");
    EXPECT_EQ(SizeSuffix(1536, 1), "1.5 KB");
    EXPECT_EQ(SizeSuffix(2560, 0), "2 KB");
    EXPECT_EQ(SizeSuffix(1 << 20, 2), "1 MB");
    EXPECT_THROW(SizeSuffix(-1), std::invalid_argument);
    EXPECT_EQ(GetLayerMask({0, 8, 40}), 0x101u);

    std::array values{2.0f, 4.0f, 6.0f};
    Normalize(values, 0, 1);
    EXPECT_EQ(values, (std::array{0.2f, 0.6f, 1.0f}));
}

}  // namespace

}  // namespace Thalor::Framework
