/*
 * Runs walkers along the roads of the real "Day" scene and one flyer in an otherwise bare engine,
 * then checks where they end up. A walker is spawned, told to Go along a path, to a place or to
 * the ring round the post, and watched frame by frame until it stops or arrives. Walkers share the
 * scene's path nodes, whose ActorCounter tells how many have claimed each one, so several tests
 * check that claims are given back. The flyer's tests use a loop of four points and its height,
 * speed and facing.
 */
#include "StandIns.h"
#include "content/battle/Attack.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "framework/core/math/MathHelper.h"
#include "game/attack/AISpawner.h"
#include "game/core/Layers.h"
#include "game/paths/AIFlying.h"
#include "game/paths/PlayerAttackPoints.h"
#include "support/GameTest.h"

#include <set>

namespace Thalor::Game {
namespace {

using Framework::MathHelper::HorizontalDistance;
using Framework::MathHelper::HorizontalMagnitude;

/// The real battlefield and its roads.
class WalkingTest : public GameTest {
protected:
    WalkingTest()
    {
        Scenes::Load("Day");
        RunFrames();
        SceneObject::Create("Attack", Content::BuildAttack);
        RunFrames();
    }

    // The position is set before the agent is added, so the agent starts out there and not at the
    // origin. Movement is then allowed by hand, because a walker whose animation forbids it stands
    // still, as the pause test shows.
    static AIWalker& SpawnWalker(Vector3 position)
    {
        const Dummy& enemy = SpawnMortal([&](SceneObject& object) {
            object.GetTransform().SetPosition(position);
            auto& agent = object.Add<NavMeshAgent>();
            agent.Speed = 5;
            agent.StoppingDistance = 0.3f;
            object.Add<AIWalker>();
        });
        auto& walker = enemy.GetObject().Require<AIWalker>();
        walker.SetAnimationMove(true);
        return walker;
    }

    static AIPath& NorthRoad() { return *Scenes::FindObject("North")->GetInChildren<AIPath>(); }
    static Vector3 PlaceOf(const AIWalker& walker) { return walker.GetTransform().Position(); }
};

TEST_F(WalkingTest, FromEverySpawnPointAWalkerIsInSightAndReachesThePostOnTheGround)
{
    std::vector<Ref<AIWalker>> walkers;
    for (const AISpawnPoint* point : Scenes::FindAll<AISpawnPoint>()) {
        const Vector3 start = point->GetTransform().Position();
        // The line runs from 2 m above the post to 1 m above the spawn point; anything it hits
        // would hide the walker from the player.
        EXPECT_FALSE(Physics::Linecast({0, 2, 0}, start + Axis::Up, Layers::GroundAndCollision));
        EXPECT_FALSE(point->Path->FlyStarts.empty());
        walkers.emplace_back(SpawnWalker(start))->Go(point->Path);
    }
    ASSERT_EQ(walkers.size(), 24u);

    const auto hasArrived = [&](const Ref<AIWalker>& walker) {
        if (walker->DistanceToTarget > PlayerAttackPoints::Instance()->Radius + 1)
            return false;
        // The ray starts 1 m above the walker's feet, so a hit at 1 m means that it stands on the
        // ground. A distance of 1.05 passes; 1.2 would mean that it floats 0.2 m up.
        const auto ground = Physics::Raycast({PlaceOf(*walker) + Axis::Up, -Axis::Up}, 2, Layers::Ground);
        EXPECT_TRUE(ground && std::abs(ground->Distance - 1) < 0.1f) << PlaceOf(*walker).y;
        walker->DestroySelf();
        return true;
    };
    // The predicate also does the work: each frame it destroys and drops those that have arrived,
    // and it ends once none is left.
    EXPECT_TRUE(RunUntil([&] { return std::erase_if(walkers, hasArrived), walkers.empty(); }, 30));
    // Destroyed walkers go at the next frame, and with them must go their claims on the nodes.
    RunFrames();
    for (const AIPathNode* node : Scenes::FindAll<AIPathNode>())
        EXPECT_EQ(node->ActorCounter(), 0);
}

TEST_F(WalkingTest, OnlyAWalkerThatIsNotStraightChangesLane)
{
    for (float straightness : {1.0f, 0.0f}) {
        AIWalker& walker = SpawnWalker({0, 0, 70});
        walker.Straightness = straightness;
        walker.Go(NorthRoad());
        std::set<int> lanes;
        // The lane is noted only while the walker is on the road, since the point it heads for
        // afterwards belongs to no lane of it.
        ASSERT_TRUE(
            RunUntil([&] { return !walker.MoveOnPath || (lanes.insert(walker.AttackPoint()->LineIndex), false); }, 30));
        EXPECT_EQ(lanes.size() == 1, straightness == 1);
        EXPECT_EQ(walker.Level, NorthRoad().LevelCount() - 1);
        walker.DestroySelf();
    }
}

TEST_F(WalkingTest, ItMovesOnlyWhileNeitherPausedNorHeldByItsAnimationAndRejoinsItsPath)
{
    AIWalker& walker = SpawnWalker({0, 0, 62});
    // Each call lets a second pass before it reads the velocity, so the walker has time to start
    // or to brake, and it goes on down the road between checks.
    const auto isUnderWay = [&] { return RunSeconds(1), glm::length(walker.Velocity()) > 0.5f; };
    walker.Go(NorthRoad());
    EXPECT_TRUE(isUnderWay());
    walker.Pause();
    EXPECT_FALSE(isUnderWay());
    walker.Resume();
    EXPECT_TRUE(isUnderWay());
    walker.SetAnimationMove(false);
    EXPECT_FALSE(isUnderWay());
    walker.SetAnimationMove(true);
    EXPECT_TRUE(isUnderWay());

    walker.StopMoving();
    walker.GetTransform().SetPosition({3, 0, 31});
    walker.Go(walker.Path);
    // Put back at z = 31, it must aim for the row ahead, at z = 22, in the lane at x = 3 where it
    // stands.
    EXPECT_LT(HorizontalDistance(walker.AttackPoint()->Position(), {3, 0, 22}), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return !walker.IsMoving; }, 20));
    EXPECT_LT(HorizontalMagnitude(PlaceOf(walker)), PlayerAttackPoints::Instance()->Radius + 1);
}

TEST_F(WalkingTest, APathWithNoWayOnLeavesTheWalkerToRejoinTheNearestRoad)
{
    AIPath& stub = SceneObject::Create("Stub", [](SceneObject& path) {
                       path.GetTransform().SetPosition({100, 0, 100});
                       path.AddChild("End").Add<AIPathNode>();
                       path.Add<AIPath>();
                   }).Require<AIPath>();
    AIWalker& walker = SpawnWalker({3, 0, 31});
    // The stub has a single row, so nothing lies ahead on it. The walker keeps it as its Path, yet
    // heads for the same North node as a walker that rejoins from this place.
    walker.Go(stub);
    EXPECT_EQ(walker.Path, &stub);
    EXPECT_FALSE(walker.MoveOnPath);
    EXPECT_LT(HorizontalDistance(walker.AttackPoint()->Position(), {3, 0, 22}), 0.01f);
}

TEST_F(WalkingTest, ItWalksToAnyPlaceThatIsNearTheGround)
{
    AIWalker& walker = SpawnWalker({0, 0, 20});
    // A goal 40 m up is refused and the walker stays put; one 1 m up is taken and reached on the
    // ground below.
    walker.Go(Vector3(0, 40, 30));
    EXPECT_FALSE(walker.IsMoving);
    walker.Go(Vector3(2, 1, 30));
    EXPECT_TRUE(walker.CustomDestination);
    ASSERT_TRUE(RunUntil([&] { return !walker.IsMoving; }));
    EXPECT_LT(HorizontalDistance(PlaceOf(walker), {2, 0, 30}), 0.5f);
}

TEST_F(WalkingTest, WalkersSpreadOverTheAttackPointsAndTheDeadFreeTheirs)
{
    std::vector<AIWalker*> walkers;
    for (size_t i = 0; i < PlayerAttackPoints::Instance()->Points().size(); ++i)
        walkers.emplace_back(&SpawnWalker({0, 0, 12}))->GoTarget();
    EXPECT_NEAR(walkers.front()->AttackPoint()->Position().z, PlayerAttackPoints::Instance()->Radius, 0.01f);
    for (const Ref<AIPathNode>& point : PlayerAttackPoints::Instance()->Points())
        EXPECT_EQ(point->ActorCounter(), 1);

    // With as many walkers as points, the last one got the only point left. Once it dies, that
    // must be the one free point.
    const Ref<AIPathNode> farthest = walkers.back()->AttackPoint();
    Kill(walkers.back()->GetObject().Require<Dummy>());
    EXPECT_EQ(PlayerAttackPoints::GetFreePoint({0, 0, 12}), farthest);

    // Draws must come from the walker's side of the ring, where z is above 0, and reach four
    // points. If the draws are even, 100 of them miss one of the four about once in 10^12 runs.
    std::set<AIPathNode*> drawn;
    for (int i = 0; i < 100; ++i)
        EXPECT_GT((*drawn.insert(PlayerAttackPoints::GetRandomPoint({1, 0, 12}).Get()).first)->Position().z, 0);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(WalkingTest, ARingOfFewPointsOrNoneIsSafeToAsk)
{
    SceneObject::Create("Ring", [](SceneObject& ring) {
        ring.Add<PlayerAttackPoints>();
        ring.AddChild("Point").Add<AIPathNode>();
    });
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(PlayerAttackPoints::GetRandomPoint({}));

    // The newest ring is the one that answers, so this empty one takes over from the ring with one
    // point.
    Spawn<PlayerAttackPoints>();
    EXPECT_FALSE(PlayerAttackPoints::GetRandomPoint({}));
    AIWalker& walker = SpawnWalker({0, 0, 12});
    walker.GoTarget();
    EXPECT_FALSE(walker.IsMoving);
}

// Nodes are asked for by row and then lane, and rows count up towards the post: the front of (1,
// 1) is (2, 1), which is also the back of (3, 1). At the post itself the closest level is still
// the last but one.
TEST_F(WalkingTest, APathKnowsItsRowsAndNeverStartsAnyoneInTheLast)
{
    const AIPath& path = NorthRoad();
    EXPECT_EQ(path.IndexCount(), 3);
    EXPECT_EQ(path.GetClosestLevel({0, 0, 200}), 0);
    EXPECT_EQ(path.GetClosestLevel({0, 0, 0}), path.LevelCount() - 2);
    EXPECT_EQ(path.GetClosestNode({0, 0, 70}), path.GetFront(1, 1));
    EXPECT_EQ(path.GetLeft(2, 1)->Right, path.GetBack(3, 1));
    EXPECT_FALSE(path.GetBack(0, 0) || path.GetLeft(0, 0) || path.GetRight(0, 2) || path.GetFront(8, 0));
}

class FlyingTest : public EngineTest {
protected:
    const std::vector<Vector3> Square = Framework::MathHelper::GetCirclePath(4);
    AIFlying& Flyer = Spawn<AIFlying>();
};

TEST_F(FlyingTest, ItCirclesEitherWayRound)
{
    for (bool clockwise : {true, false}) {
        // Both starts make the first step wrap round: clockwise from 3 to 0, the other way from 0
        // to 3.
        Flyer.MoveOnPath(Square, clockwise ? 3 : 0, 20, 70, clockwise);
        for (int next : clockwise ? std::array{0, 1} : std::array{3, 2}) {
            const int present = Flyer.PathIndex();
            ASSERT_TRUE(RunUntil([&] { return Flyer.PathIndex() != present; }));
            EXPECT_EQ(Flyer.PathIndex(), next);
        }
        EXPECT_EQ(Flyer.Speed, Flyer.FlySpeed);
    }
}

TEST_F(FlyingTest, ItLeavesTheLoopAtItsHeightAndTurnsToFaceTheTarget)
{
    Flyer.MoveOnPath(Square, 0, 20, 70, true);
    Flyer.StopPathAt(2, {0, 0, -20}, Vector3(0));
    RunSeconds(20);
    EXPECT_TRUE(Flyer.IsInDestination());
    EXPECT_EQ(Flyer.GetTransform().Position(), Vector3(0, 20, -20));
    // The turn is level. Looking down at the target from 20 m up and 20 m away would give a
    // forward z of only about 0.71.
    EXPECT_GT(Flyer.GetTransform().Forward().z, 0.99f);
}

TEST_F(FlyingTest, ItSlowsOnArrivalAndStandsStillWhileTimeDoes)
{
    Flyer.MoveTo({0, 0, Flyer.SpeedDistance / 2});
    RunFrames();
    // Speed falls in proportion to the distance left, so half of SpeedDistance gives half of
    // FlySpeed. Only one frame is run, as the flyer is slower with each step nearer.
    EXPECT_FLOAT_EQ(Flyer.Speed, Flyer.FlySpeed / 2);
    EXPECT_FALSE(Flyer.IsInDestination());

    Time::SetScale(0);
    RunFrames();
    const Vector3 paused = Flyer.GetTransform().Position();
    RunFrames(10);
    EXPECT_EQ(Flyer.GetTransform().Position(), paused);

    Time::SetScale(1);
    RunSeconds(1);
    // Exactly 0 is asked for, which a speed that only shrank with the distance would never reach.
    EXPECT_EQ(Flyer.DistanceToDest(), 0);
}

}  // namespace
}  // namespace Thalor::Game
