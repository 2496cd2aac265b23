/*
 * Lets a spawner release a wave out of a pool and follows the wave through death, pooling and
 * placement by its feed, then checks what becomes of a behaviour tree that is replaced. The
 * fixture builds template, pool, feed and spawner in that order, since each is handed to a later
 * one. Tests either run time, so that the spawner releases by itself, or call Spawn directly. The
 * spawner's events are collected as words in one list, which lets a test check their order as well
 * as their number.
 */
#include "framework/core/spawning/Spawner.h"

#include "engine/render/Camera.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/TreeBuilder.h"
#include "framework/core/Controller.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/spawning/RandomSpawnerFeed.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

// Counts the calls of OnSpawned; the tests expect 2 for an object that was released once and
// pooled once.
class Grunt : public Controller {
public:
    using Controller::SetBehavior;

    int SpawnerChanges = 0;

protected:
    void OnSpawned() override { ++SpawnerChanges; }
};

// Keeps plain pointers and admits duplicates, so a controller that registers twice shows in the
// size. UnRegister returns false for a controller it does not hold.
struct Registry : IControllerManager {
    void Register(Controller& controller) override { Actors.push_back(&controller); }
    bool UnRegister(Controller& controller) override { return std::erase(Actors, &controller) > 0; }

    std::vector<Controller*> Actors;
};

class SpawningTest : public EngineTest {
protected:
    SpawningTest()
    {
        Template& grunt = Template::Define("Grunt", [](SceneObject& object) {
            object.Add<Managers::CacheBehavior>();
            object.Add<EventManager>();
            object.Add<Health>();
            object.Add<Grunt>();
        });
        // The pool is set up for two while the wave is three, so the third release of a wave can
        // show an object coming back.
        Pool = Spawn<Managers::CacheGroup>([&](Managers::CacheGroup& group) { group.Caches = {{grunt, 2}}; });
        Feed = Spawn<RandomSpawnerFeed>([&](RandomSpawnerFeed& feed) { feed.Objects = {{"Grunt", grunt}}; });
        Gate = Spawn<Spawner>();
        Gate->Feed = Feed;
        Gate->SpawnCount = 3;
        Gate->Complete.Add([this] { News.push_back("Complete"); });
        Gate->AllDead.Add([this] { News.push_back("AllDead"); });
    }

    // Needs a living object, since at(0) throws on an empty list. The hit of 100 takes the whole
    // of a grunt's health.
    Grunt& KillOldest()
    {
        auto& grunt = Gate->AliveObjects().at(0)->Require<Grunt>();
        HitEventArgs hit;
        hit.Damage = 100;
        grunt.Events()->RaiseHit(nullptr, hit);
        return grunt;
    }

    Ref<Managers::CacheGroup> Pool;
    Ref<RandomSpawnerFeed> Feed;
    Ref<Spawner> Gate;
    std::vector<std::string> News;
};

TEST_F(SpawningTest, AWaveIsReleasedDiesAndGoesBackToItsPool)
{
    Registry registry;
    Global::Register(&registry);
    // Registering the same manager again must change nothing: if it were listed twice, the two
    // grunts would make four entries below instead of two.
    Global::Register(&registry);
    RunSeconds(0.9);
    EXPECT_EQ(Gate->SpawnCounter(), 1);
    RunSeconds(1.6);
    EXPECT_EQ(Gate->SpawnCounter(), 2);

    Grunt& first = KillOldest();
    // The grunt is already counted as dead when it goes back to the pool, so the count must stay
    // at 1.
    first.DestroySelf();
    EXPECT_EQ(first.SpawnerChanges, 2);
    EXPECT_EQ(Gate->NumberOfDeadObjects(), 1);
    RunSeconds(0.3);
    EXPECT_TRUE(News.empty());

    // The third release falls between 2.8 and 3.3 seconds. It takes the object pooled at 2.5
    // seconds, with its health restored to 100.
    RunSeconds(0.5);
    EXPECT_EQ(Gate->AliveObjects().back(), &first.GetObject());
    EXPECT_EQ(first.GetHealth()->CurrentHealth(), 100);
    EXPECT_EQ(registry.Actors.size(), 2u);
    KillOldest();
    KillOldest();
    EXPECT_EQ(News, (std::vector<std::string>{"Complete", "AllDead"}));

    Pool->DestroySelf();
    RunFrames();
    EXPECT_TRUE(registry.Actors.empty());
}

TEST_F(SpawningTest, KillAllAlivesCountsEveryoneEvenWhenAListenerPoolsThemToo)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Gate->Spawn());
    auto& last = Gate->AliveObjects().back()->Require<Grunt>();
    // Pools a grunt from within the event that KillAllAlives itself brings about, so the list of
    // the living may change under it.
    Gate->AllDead.Add([&] { last.DestroySelf(); });
    Gate->KillAllAlives();
    EXPECT_EQ(Gate->NumberOfDeadObjects(), 3);
    EXPECT_EQ(News.back(), "AllDead");
    EXPECT_EQ(last.SpawnerChanges, 2);
}

TEST_F(SpawningTest, PlacesAreUsedInTurnAndNeverWhileInView)
{
    Feed->Locations = {MakeObjectAt({0, 0, 10}).GetTransform(), MakeObjectAt({0, 0, -10}).GetTransform()};
    // Turned by 180 degrees, this place has its right side towards negative x. An offset of up to
    // 2 along that side gives x from -2 to 0 and leaves z at -10.
    Feed->Locations[1]->SetEulerAngles({0, 180, 0});
    Feed->CycleLocations = true;
    Feed->SpawnRadius = 2;
    Spawn<Camera>().GetObject().Tag = Camera::MainTag;
    Gate->OnlySpawnHidden = true;

    // The first place lies before the camera and is refused, the second lies behind it and is
    // taken, and the third attempt is back at the first. A refusal therefore also moves the turn
    // on.
    EXPECT_FALSE(Gate->Spawn());
    ASSERT_TRUE(Gate->Spawn());
    EXPECT_FALSE(Gate->Spawn());
    const Vector3 place = Gate->AliveObjects().front()->GetTransform().Position();
    EXPECT_NEAR(place.z, -10, 1e-3f);
    EXPECT_TRUE(place.x < 0 && place.x >= -2);
}

TEST_F(SpawningTest, ABadFeedIsReportedAndReleasesNothing)
{
    Feed->Objects.front().Weight = -1;
    EXPECT_THROW(Feed->RecalculateWeights(), std::out_of_range);
    Feed->Objects.clear();
    EXPECT_FALSE(Gate->Spawn());
    EXPECT_EQ(Logs.Take(LogType::Error, "No SpawnObject exist"), 1);
}

TEST_F(SpawningTest, ReplacingATreeResetsTheOldOne)
{
    struct Idler : AI::BehaviorTree {
        std::string_view DefaultState() const override { return "Idle"; }
        AI::StateList CreateTree(AI::TreeBuilder& tree) override
        {
            return {tree.State("Idle", {tree.Do("Rest", [] {})})};
        }
        void Reset() override { ++Resets; }

        int Resets = 0;
    };
    const auto tree = AI::BehaviorTree::Create<Idler>();
    // Cleared so that a reset made during creation does not count. Setting the tree must add none,
    // and taking it away exactly one.
    tree->Resets = 0;
    auto& grunt = Spawn<Grunt>();
    grunt.SetBehavior(tree);
    EXPECT_EQ(tree->Resets, 0);
    grunt.SetBehavior(nullptr);
    EXPECT_EQ(tree->Resets, 1);
}

}  // namespace

}  // namespace Thalor::Framework
