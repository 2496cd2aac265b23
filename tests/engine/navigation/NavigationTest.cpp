/*
 * Puts agents on a walkable field with one wall and checks how they find ground, plan paths, move
 * and stop. The fixture builds the floor and the wall under one object and adds the mesh to it, so
 * destroying Field removes the ground and the mesh together. Agents get a destination and then
 * move as frames run. The tests wait for them with Arrives or RunUntil, both bounded by a time
 * limit, so an agent that gets stuck fails the test and does not hang it.
 */
#include "bench/AllocationCounter.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor {
namespace {

/// A field of 60 by 60 m. A wall 10 m wide and 4 m thick stands across z = -15.
class NavigationTest : public EngineTest {
protected:
    NavigationTest()
    {
        MakeFloor().GetObject().SetParent(&Field);
        MakeBox({0, 2, -15}, {10, 4, 4}).GetObject().SetParent(&Field);
        // The second vector holds half sizes, so the area reaches from -30 to 30 along x and z.
        Field.Add<NavMesh>([](NavMesh& mesh) { mesh.Settings.Area = Bounds{{}, {30, 2, 30}}; });
    }

    static NavMeshAgent& MakeAgent(Vector3 position) { return MakeObjectAt(position).Add<NavMeshAgent>(); }
    static Vector3 PlaceOf(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }

    bool Arrives(const NavMeshAgent& agent, double seconds = 20)
    {
        // Arrival is judged by the path that remains, not by the object's position, so it also
        // works for an agent that leaves its object where it is.
        return RunUntil([&] { return agent.RemainingDistance() <= agent.StoppingDistance; }, seconds);
    }

    SceneObject& Field = SceneObject::Create("Field");
};

TEST_F(NavigationTest, SamplingFindsTheNearestGroundWithinTheRadius)
{
    EXPECT_TRUE(IsNear(*NavMesh::SamplePosition({3, 1, 4}, 1.1f), {3, 0, 4}));
    // Height counts towards the distance: the ground is 1 m below the point, within reach of 1.1
    // but not of 0.9.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 1, 4}, 0.9f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -15}, 2)) << "inside the wall";
    // The wall's face is at z = -13. The nearest walkable ground lies about 0.6 m in front of it,
    // which keeps agents clear of the wall.
    EXPECT_TRUE(IsNear(*NavMesh::SamplePosition({0, 0, -14}, 5), {0, 0, -12.4f}, 0.4f));
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 5));
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallToExactlyItsDestination)
{
    NavMeshAgent& agent = MakeAgent({1, 0, -22});
    agent.Acceleration = 2;
    agent.Speed = 6;
    ASSERT_TRUE(agent.SetDestination({1, 0, -8}));
    // The straight line is 14 m. The way round the nearer end of the wall, at x = 5, makes it
    // about 18.
    EXPECT_NEAR(agent.RemainingDistance(), 18, 1);

    // The wall's half sizes of 5 and 2 with 0.2 m added, so the agent's centre must stay at least
    // that far away.
    const Bounds wall{{0, 0, -15}, {5.2f, 1, 2.2f}};
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_FALSE(wall.Contains(PlaceOf(agent)));
            EXPECT_LE(glm::length(agent.Velocity()), 6.001f);
            return agent.RemainingDistance() == 0;
        },
        6));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(PlaceOf(agent), {1, 0, -8}, 0.02f));
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    // It came round the end at positive x, so the last leg leads back towards negative x and
    // positive z, and it should still face that way.
    EXPECT_LT(Math::Angle(agent.GetTransform().Forward(), {-1, 0, 1}), 20);
}

TEST_F(NavigationTest, AStopKeepsThePathAndTheStoppingDistanceEndsIt)
{
    NavMeshAgent& agent = MakeAgent({});
    agent.StoppingDistance = 2;
    agent.SetDestination({20, 0, 0});
    RunSeconds(2);
    agent.IsStopped = true;
    // Time to slow down, so that the place noted next is where the agent really stands.
    RunSeconds(1);
    const Vector3 halted = PlaceOf(agent);
    RunSeconds(1);
    EXPECT_EQ(PlaceOf(agent), halted);
    EXPECT_TRUE(agent.HasPath());

    agent.IsStopped = false;
    ASSERT_TRUE(Arrives(agent));
    RunSeconds(1);
    // The destination is at x = 20 and the stopping distance is 2, so it comes to rest at 18.
    EXPECT_TRUE(IsNear(PlaceOf(agent), {18, 0, 0}, 0.15f));
}

TEST_F(NavigationTest, AnAgentMovedFromOutsideGoesOnFromThere)
{
    NavMeshAgent& agent = MakeAgent({});
    agent.SetDestination({0, 0, -8});
    agent.GetTransform().SetPosition({0, 0, 0.5f});
    EXPECT_NEAR(agent.RemainingDistance(), 8.5f, 0.01f);
    // Puts the agent behind the wall and 0.8 m below the floor. It must be lifted back to the
    // ground, and its path must lead round the wall, so more than the straight 14 m remain.
    agent.GetTransform().SetPosition({0, -0.8f, -22});
    EXPECT_GT(agent.RemainingDistance(), 17);
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, -22}));
    EXPECT_TRUE(Arrives(agent));
}

TEST_F(NavigationTest, TheSwitchesLeaveTheObjectAlone)
{
    NavMeshAgent& agent = MakeAgent({});
    // The agent still walks its path, but neither its place nor its heading is written to the
    // object.
    agent.UpdatePosition = agent.UpdateRotation = false;
    agent.SetDestination({5, 0, 0});
    EXPECT_TRUE(Arrives(agent));
    EXPECT_EQ(PlaceOf(agent), Vector3(0));
    EXPECT_EQ(agent.GetTransform().Forward(), Axis::Forward);
}

TEST_F(NavigationTest, PathsEndWithTheAgentOrTheMesh)
{
    NavMeshAgent& agent = MakeAgent({});
    // The point is far off the mesh, so no path is started.
    EXPECT_FALSE(agent.SetDestination({500, 0, 0}));
    agent.SetDestination({5, 0, 0});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    agent.SetEnabled(true);
    agent.SetDestination({5, 0, 0});
    Field.Destroy();
    RunFrames(2);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    // Field took the floor with it, so a new mesh finds nothing to stand on and logs an exception.
    Spawn<NavMesh>();
    EXPECT_EQ(Logs.Take(LogType::Exception, "no walkable ground"), 1);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndReachAPlaceWhereOneStands)
{
    NavMeshAgent& east = MakeAgent({-8, 0, 5});
    NavMeshAgent& west = MakeAgent({8, 0, 5});
    NavMeshAgent& bystander = MakeAgent({4, 0, 5});
    // Stands on the spot that west is sent to at the end, so arriving there cannot mean reaching
    // the exact point.
    MakeAgent({-8, 0, 9});
    east.SetDestination({8, 0, 5});
    west.SetDestination({-8, 0, 5});
    // The two meet head-on along z = 5 with the bystander in their way. West gets one second more
    // than east, so neither may be held up for long.
    EXPECT_TRUE(Arrives(east, 6.5));
    EXPECT_TRUE(Arrives(west, 1));
    EXPECT_TRUE(IsNear(PlaceOf(bystander), {4, 0, 5}, 0.2f));

    west.SetDestination({-8, 0, 9});
    EXPECT_TRUE(Arrives(west, 5));
}

TEST_F(NavigationTest, FortyAgentsHeadingForOneSpotNeitherOverlapNorJitter)
{
    // First the agents come from all round, then from within 100 degrees, where they crowd in from
    // one side.
    for (const float arc : {360.0f, 100.0f}) {
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 40; ++i) {
            const Quaternion bearing = Math::Euler(0, arc * float(i) / 40, 0);
            // Start distances repeat as 14, 16 and 18 m. With the full circle, agent 4 starts at a
            // bearing of 36 degrees, 16 m out.
            agents.push_back(&MakeAgent(Vector3(0, 0, 8) + bearing * Vector3(0, 0, 14 + 2 * (i % 3))));
            agents.back()->SetDestination({0, 0, 8});
        }
        float closest = Math::Infinity;
        for (int frame = 0; frame < 15 * 60; ++frame) {
            RunFrames();
            for (size_t a = 0; a < agents.size(); ++a)
                for (size_t b = 0; b < a; ++b)
                    closest = std::min(closest, glm::distance(PlaceOf(*agents[a]), PlaceOf(*agents[b])));
        }
        EXPECT_GT(closest, 0.95f);

        std::vector<Vector3> places;
        for (const NavMeshAgent* agent : agents)
            places.push_back(PlaceOf(*agent));
        // Comes after the list of places is filled, so that its growth is not counted. The walking
        // crowd itself must not allocate.
        const AllocationCounter allocations;
        RunSeconds(2);
        EXPECT_EQ(allocations.Count(), 0u);
        for (size_t i = 0; i < agents.size(); ++i) {
            // After two more seconds each agent may be at most 5 mm from where it stood, which
            // rules out jostling for the shared spot.
            EXPECT_TRUE(IsNear(PlaceOf(*agents[i]), places[i], 0.005f));
            EXPECT_TRUE(IsNear(places[i], {0, 0, 8}, 9));
            agents[i]->GetObject().Destroy();
        }
        RunFrames();
    }
}

}  // namespace
}  // namespace Thalor
