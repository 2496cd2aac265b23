/*
 * Tests the reuse of scene objects made from a template. CacheManager::Spawn hands out copies kept
 * by a CacheGroup, and DestroyCache takes them back. A test sets up a group with Pool, gets copies
 * with Take, and runs frames or seconds so that returns, trimming and destruction can happen.
 * Probe, attached to each arrow, collects its events in one string, so their order and number are
 * checked together.
 */
#include "framework/managers/CacheManager.h"

#include "bench/AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "framework/core/EventManager.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/managers/CacheLifeTime.h"
#include "support/EngineTest.h"

namespace Thalor::Framework::Managers {
namespace {

/// Writes down its life.
class Probe : public StaticBehaviour {
public:
    std::string Story;

protected:
    void HookEvents() override
    {
        Story += "hook ";
        Events()->Cached.Add(this, [this](Object*, const CacheEventArgs& args) {
            // The "!" would show that the copy was still active when it heard of its return. No
            // expected story has one, so a copy must be switched off first.
            Story += fmt::format("cached{}{} ", args.CacheId, GetObject().IsActive() ? "!" : "");
        });
    }
    // Records the x at the moment of enabling, which proves that the position is set before the
    // copy is switched on.
    void OnEnable() override { Story += fmt::format("at{} ", GetTransform().Position().x); }
};

class CacheTest : public EngineTest {
protected:
    CacheGroup& Pool(int size, bool growable = true)
    {
        // The empty first entry puts Arrow at index 1, which is the id in "cached1". Arrow is read
        // here, so a test that replaces it must do so before calling Pool.
        return Spawn<CacheGroup>([&](CacheGroup& group) { group.Caches = {{}, {Arrow, size, growable}}; });
    }

    Ref<SceneObject> Take(float x = 0) { return CacheManager::Spawn(Arrow, {x, 0, 0}, {}); }

    Ref<Template> Arrow = Template::Define("Shots/Arrow", [](SceneObject& object) {
        object.Add<CacheBehavior>();
        object.Add<EventManager>();
        object.Add<Probe>();
    });
};

TEST_F(CacheTest, ACopyIsCreatedOnceAndHearsEachReturnOnce)
{
    CacheGroup& group = Pool(0);
    const Ref<SceneObject> arrow = Take(5);
    arrow->SetParent(nullptr);
    // The copy is given back twice in a row, here and by the manager, but its story gains a single
    // "cached1" for both.
    arrow->Require<Probe>().DestroySelf();
    CacheManager::DestroyCache(arrow);
    RunFrames();

    EXPECT_EQ(Take(7), arrow);
    EXPECT_NE(Take(), arrow);
    // The copy was moved out of the group above, and its return has put it back.
    EXPECT_EQ(arrow->Parent(), &group.GetObject());
    // "hook at0 cached1" comes from making the copy and storing it. Then it is taken at 5,
    // returned once and taken at 7; the hook never runs again.
    EXPECT_EQ(arrow->Require<Probe>().Story, "hook at0 cached1 at5 cached1 at7 ");
    EXPECT_FALSE(CacheManager::Spawn(Arrow, {}, {}, false)->IsActive());
}

TEST_F(CacheTest, GrowthIsTrimmedOldestFirst)
{
    Pool(3).CleanInterval = 1;
    // One more than the pool's three, so the pool has to grow and has one to trim after the
    // interval of one second.
    const std::array arrows = {Take(), Take(), Take(), Take()};
    std::ranges::for_each(arrows, CacheManager::DestroyCache);
    RunSeconds(1.1);
    EXPECT_FALSE(arrows[0]);
    // The first copy returned is the one trimmed, and the others come out in the order they went
    // in.
    EXPECT_EQ((std::array{Take(), Take(), Take()}), (std::array{arrows[1], arrows[2], arrows[3]}));
}

TEST_F(CacheTest, AFixedPoolTakesItsCopiesBackInTurn)
{
    Pool(2, false);
    const std::array arrows = {Take(), Take()};
    // With both copies in use, the one taken longest ago is moved to the new place. The story
    // below has no "cached" between at0, at1 and at2, so this is not reported as a return.
    EXPECT_EQ((std::array{Take(1), Take(), Take(2)}), (std::array{arrows[0], arrows[1], arrows[0]}));
    EXPECT_EQ(arrows[0]->Require<Probe>().Story, "hook at0 cached1 at0 at1 at2 ");
    // The other copy is next in turn, but one that is switched off is preferred.
    arrows[0]->SetActive(false);
    EXPECT_EQ(Take(), arrows[0]);
}

TEST_F(CacheTest, CopiesDestroyedBehindItsBackAreReplaced)
{
    SceneObject& shelf = Pool(2, false).GetObject();
    // This copy is gone after the frames that follow, while the next is destroyed with no frame
    // run before Take. Both stages must be noticed.
    shelf.Child(0).Destroy();
    RunFrames();
    shelf.Child(0).Destroy();
    const std::array arrows = {Take(), Take()};
    RunFrames();
    EXPECT_TRUE(arrows[0] && arrows[1] && arrows[0] != arrows[1]);
}

TEST_F(CacheTest, WithoutItsGroupATemplateIsInstantiatedAndDestroyed)
{
    CacheGroup& group = Pool(1);
    const Ref<SceneObject> pooled = Take();
    // Moved out of the group, so it must be the group's own record of its copies that destroys it,
    // not the removal of a parent.
    pooled->SetParent(nullptr);
    group.DestroySelf();
    const Ref<SceneObject> loose = Take();
    RunFrames();
    EXPECT_TRUE(!pooled && loose);

    CacheManager::DestroyCache(loose);
    RunFrames();
    EXPECT_FALSE(loose);
}

TEST_F(CacheTest, BadTemplatesAreReported)
{
    EXPECT_EQ(CacheManager::Spawn(nullptr, {}, {}), nullptr);
    EXPECT_EQ(Logs.Take(LogType::Error), 1);
    Arrow = Template::Define("Plain", [](SceneObject&) {});
    Pool(1);
    EXPECT_EQ(Logs.Take(LogType::Exception, "no CacheBehavior component: Plain"), 1);
}

TEST_F(CacheTest, ALifeTimeCanWaitUntilNobodyLooks)
{
    Arrow = Template::Define("Debris", [](SceneObject& object) {
        object.Add<CacheBehavior>();
        object.Add<CacheLifeTime>().CacheInvisible = true;
        object.AddChild("Mesh").Add<MeshRenderer>().SharedMesh = MeshShapes::Cube();
    });
    Pool(2);
    Spawn<Camera>().GetTransform().SetPosition({0, 0, -5});
    // The first copy is in front of the camera and the second far to its side, so only the second
    // may go when its time is up.
    const std::array debris = {Take(), Take(100)};
    RunSeconds(4.9);
    EXPECT_TRUE(debris[1]->IsActive());
    RunSeconds(1);
    EXPECT_TRUE(debris[0]->IsActive() && !debris[1]->IsActive());

    debris[0]->GetTransform().SetPosition({100, 0, 0});
    // Its time ran out long ago, so once it is out of sight it goes back soon and does not start a
    // new life.
    RunSeconds(0.6);
    EXPECT_TRUE(CacheManager::IsCached(*debris[0]));
}

TEST_F(CacheTest, AWarmPoolAllocatesNothing)
{
    Arrow = Template::Define("Spark", [](SceneObject& object) {
        object.Add<CacheBehavior>();
        object.Add<EventManager>();
        object.Add<CacheLifeTime>().LifeTime = 0.1f;
    });
    Pool(10);
    const auto fire = [&] {
        for (int shot = 0; shot < 200; ++shot) {
            Take();
            RunFrames();
        }
    };
    // This round makes the copies and lets buffers grow. The counter is created after it, so only
    // the second round is measured.
    fire();
    const AllocationCounter allocations;
    fire();
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace

}  // namespace Thalor::Framework::Managers
