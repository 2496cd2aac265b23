/*
 * Asks the physics world what rays, lines, sweeps and spheres meet, and compares the answers with
 * the shapes' geometry. Most tests place colliders and query them without running a frame, so the
 * queries have to see the scene as it stands at that moment. Mesh tests share the small square of
 * UnitFloorMesh, and the last one lets a ball land on it.
 */
#include "engine/core/Random.h"
#include "engine/physics/CollisionMesh.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor {
namespace {

using QueryTest = EngineTest;

// A square of side 2 in the plane y = 0, made of two triangles whose order of corners makes them
// face up.
std::shared_ptr<CollisionMesh> UnitFloorMesh()
{
    return std::make_shared<CollisionMesh>(std::vector<Vector3>{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                           std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

TEST_F(QueryTest, RaysHitEachShapeOnItsSurface)
{
    // Turned by 90 degrees, the box has its length of 4 along x, so the first ray meets it at -2.
    MakeBox({0, 0, 0}, {2, 2, 4}).GetTransform().SetEulerAngles({0, 90, 0});
    MakeObjectAt({10, 0, 0}).Add<SphereCollider>().GetTransform().SetLocalScale(Vector3(4));
    // The length of 4 includes the round ends, which therefore lie at z = 2 and z = -2.
    MakeObjectAt({20, 0, 0}).Add<CapsuleCollider>().SetShape(0.5f, 4, Axis::Forward);
    auto& mesh = MakeObjectAt({30, 1, 0}).Add<MeshCollider>();
    mesh.SetMesh(UnitFloorMesh());
    // Widens the square to x = 27 to 33; the ray at 32.5 would miss it unscaled.
    mesh.GetTransform().SetLocalScale({3, 1, 3});

    const struct {
        Ray Shot;
        Vector3 Point;
        Vector3 Normal;
    } cases[] = {
        {{{-5, 0, 0}, {3, 0, 0}}, {-2, 0, 0}, {-1, 0, 0}},    {{{10, 9, 0}, {0, -1, 0}}, {10, 2, 0}, {0, 1, 0}},
        {{{20, 0, -9}, {0, 0, 1}}, {20, 0, -2}, {0, 0, -1}},  {{{20, 0, 9}, {0, 0, -1}}, {20, 0, 2}, {0, 0, 1}},
        {{{20, 9, 1}, {0, -1, 0}}, {20, 0.5f, 1}, {0, 1, 0}}, {{{32.5f, 9, 0}, {0, -1, 0}}, {32.5f, 1, 0}, {0, 1, 0}},
    };
    for (const auto& [shot, point, normal] : cases) {
        const auto hit = Physics::Raycast(shot);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->Point, point));
        EXPECT_TRUE(IsNear(hit->Normal, normal));
        // The first ray's direction has the length 3, yet distances are in world units and not in
        // multiples of it.
        EXPECT_NEAR(hit->Distance, glm::distance(shot.Origin, point), 1e-3);
        EXPECT_FALSE(Physics::Raycast(shot, hit->Distance - 0.01f));
    }
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, Axis::Up})) << "starts inside";
    EXPECT_FALSE(Physics::Raycast({{-5, 0, 0}, {}})) << "has no direction";
}

TEST_F(QueryTest, RaysAgreeWithSweepsOnTiltedCapsules)
{
    for (int i = 0; i < 500; ++i) {
        const Solid capsule{Solid::Form::Capsule, {}, Math::LookRotation(Random::OnUnitSphere()), {0.5f, 1.5f, 0.5f}};
        const Vector3 from = Random::OnUnitSphere() * 4.0f;
        const Ray ray{from, Math::Normalized(Random::InsideUnitSphere() - from)};
        Solid thinner = capsule;
        // A ball of radius 0.1 swept against a capsule thinner by 0.1 touches where a ray meets
        // the full one, so two separate calculations check each other.
        thinner.Extents -= 0.1f;
        const auto hit = capsule.Raycast(ray, 10);
        const auto swept = thinner.SweepSphere(from, ray.PointAt(10), 0.1f);
        // At a grazing angle a tiny error moves the hit far along the ray or loses it, so such
        // rays are left out, whichever of the two methods reports them.
        if (hit && glm::dot(hit->Normal, ray.Direction) > -0.2f)
            continue;
        if (swept && glm::dot(swept->Normal, ray.Direction) > -0.2f)
            continue;
        ASSERT_EQ(hit.has_value(), swept.has_value());
        if (hit) {
            EXPECT_NEAR(hit->Distance, swept->Distance, 0.02);
        }
    }
}

TEST_F(QueryTest, LayersAndTriggersFilterWhatIsFound)
{
    // Made out of order, so that results sorted by distance differ from the order of creation.
    Collider& far = MakeBox({0, 0, 9});
    Collider& trigger = MakeBox({0, 0, 3});
    trigger.SetTrigger(true);
    Collider& middle = MakeBox({0, 0, 6});
    middle.GetObject().SetLayer(9);

    EXPECT_EQ(Physics::Raycast({})->Collider, &trigger);
    EXPECT_EQ(Physics::Raycast({}, 20, AllLayers, QueryTriggers::Ignore)->Collider, &middle);
    EXPECT_EQ(Physics::Linecast({}, {0, 0, 20}, MaskOf(0), QueryTriggers::Ignore)->Collider, &far);
    // Asks this one collider, so the two boxes in front do not hide it.
    EXPECT_EQ(far.Raycast({})->Distance, 8.5f);

    std::vector<RaycastHit> hits;
    Physics::RaycastAll(hits, {});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].Collider == &trigger && hits[1].Collider == &middle && hits[2].Collider == &far);
}

TEST_F(QueryTest, AChangeIsSeenInTheSameCall)
{
    SceneObject& parent = MakeObjectAt({0, 0, 5});
    auto& box = parent.AddChild("Bone").Add<BoxCollider>();
    EXPECT_EQ(Physics::Raycast({})->Distance, 4.5f);
    // Moving the parent has to carry the child's collider along: 50 less half a box is 49.5. With
    // the length of 10 set below, it becomes 45.
    parent.GetTransform().SetPosition({0, 0, 50});
    EXPECT_EQ(Physics::Raycast({})->Distance, 49.5f);
    box.SetSize({1, 1, 10});
    EXPECT_EQ(Physics::Raycast({})->Distance, 45);
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({}));
    box.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({}));
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(QueryTest, ASphereFindsShapesNotTheirBoundsInTheOrderTheyWereEnabled)
{
    Collider& first = MakeBox({2, 0, 0});
    // Its centre is 2.77 from the origin, beyond 2 + 0.5, but the nearest corner of its bounds is
    // only 1.91 away. A test of bounds alone would report it.
    MakeObjectAt({1.6f, 1.6f, 1.6f}).Add<SphereCollider>();
    auto& mesh = MakeObjectAt({0, -1.9f, 0}).Add<MeshCollider>();
    mesh.SetMesh(UnitFloorMesh());
    // Encloses the whole sphere, so no surfaces meet, and must still be found.
    Collider& last = MakeBox({0, 0, 0}, Vector3(30));

    std::vector<Ref<Collider>> found;
    Physics::OverlapSphere(found, {}, 2);
    EXPECT_EQ(found, (std::vector<Ref<Collider>>{first, mesh, last}));
}

TEST_F(QueryTest, AMeshWithBadIndicesIsRefused)
{
    // Three corners allow the indices 0 to 2, so 3 is out of range.
    EXPECT_THROW(CollisionMesh({{}, {}, {}}, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(CollisionMesh({}, {}), std::invalid_argument);
}

TEST_F(QueryTest, ABodyRestsOnAMeshUntilItIsTakenAway)
{
    auto& mesh = Spawn<MeshCollider>();
    mesh.SetMesh(UnitFloorMesh());
    mesh.GetTransform().SetLocalScale({10, 1, 10});
    Rigidbody& ball = MakeBall({1, 30, 2}, 0.1f);
    // The fall takes about 2.5 s and ends at some 24 units a second, about 0.5 a step for a ball
    // only 0.2 across. The rest is time to settle.
    RunSeconds(6);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {1, 0.1f, 2}, 0.05f));
    // A resting ball must notice that its support is gone.
    mesh.SetMesh(nullptr);
    RunSeconds(1);
    EXPECT_LT(ball.GetTransform().Position().y, -3);
}

}  // namespace
}  // namespace Thalor
