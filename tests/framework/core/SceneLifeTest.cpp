/*
 * Plays one scene from the first spawn to the move into the next, with pool, spawner, health, slow
 * motion and scene loading working together. The spawner takes a raider from a pool of one, two
 * hits use up its health, and after a delay its death slows the game and returns it to the pool.
 * The spawner then hands it out again, and at the end the manager leaves the field through the
 * loading scene.
 */
#include "engine/canvas/UiImage.h"
#include "framework/core/Controller.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/Loading.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/core/spawning/RandomSpawnerFeed.h"
#include "framework/core/spawning/Spawner.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "support/EngineTest.h"

namespace Thalor::Framework {
namespace {

/// Counts its frames, and on its death asks for slow motion and goes back to its pool.
class Raider : public Controller {
public:
    int Ticks = 0;
    std::vector<float> Changes;

protected:
    void Start() override
    {
        Controller::Start();
        GetHealth()->HealthChange.Add(this, &Raider::Events_HealthChange);
    }

    void Update() override
    {
        ++Ticks;
        Controller::Update();
    }

    // DestroySelf comes last because it puts the raider back in its pool, inactive and with its
    // health restored; the slow motion is requested while it is still in play.
    void Events_Die(Object* sender) override
    {
        Controller::Events_Die(sender);
        SlowMotionController::RaiseSlowAll(this, {});
        DestroySelf();
    }

private:
    void Events_HealthChange(Health&, const HealthChangeEventArgs& args) { Changes.push_back(args.DeltaHealth); }
};

void AddCover(SceneObject& object)
{
    auto& fading = object.Add<Fading>();
    fading.FadeInTime = fading.FadeOutTime = 0.5f;
    fading.UIElement = object.Add<UiImage>();
    fading.SetAlpha(0);
}

class SceneLifeTest : public EngineTest {
protected:
    SceneLifeTest()
    {
        Template& raider = Template::Define("Raider", [](SceneObject& object) {
            object.Add<Managers::CacheBehavior>();
            object.Add<EventManager>();
            object.Add<Health>().DieDelay = 0.5f;
            object.Add<Raider>();
        });
        Scenes::Register("Field", [&raider](Scene& scene) {
            scene.Add("Root").Add<Global>();
            scene.Add("Slow").Add<SlowMotionController>();
            // One copy in the pool and a spawn count of two make the second raider a reuse of the
            // first, which the test relies on.
            scene.Add("Pool").Add<Managers::CacheGroup>().Caches = {{raider, 1}};
            auto& feed = scene.Add("Feed").Add<RandomSpawnerFeed>();
            feed.Objects = {{"Raider", raider}};
            auto& gate = scene.Add("Gate").Add<Spawner>();
            gate.Feed = feed;
            gate.SpawnCount = 2;
            scene.Add("Exit", AddCover).Add<SceneLoadManager>();
        });
        Scenes::Register("Loading", [](Scene& scene) { scene.Add("Screen", AddCover).Add<Loading>(); });
        Scenes::Register("Yard", [](Scene&) {});
    }

    static void Strike(Raider& raider, float damage)
    {
        HitEventArgs hit;
        hit.Damage = damage;
        raider.Events()->RaiseHit(nullptr, hit);
    }
};

TEST_F(SceneLifeTest, AFieldPlaysFromItsFirstSpawnToTheNextSceneBehindAFade)
{
    Scenes::Load("Field");
    RunFrames();
    const Ref<Spawner> gate = Scenes::FindFirst<Spawner>();
    ASSERT_TRUE(RunUntil([&] { return gate->AliveObjects().size() == 1; }, 5));
    // A plain reference is enough here: the raider is pooled, so it outlives its own death. It
    // must not be used once "Field" is unloaded.
    Raider& raider = gate->AliveObjects().front()->Require<Raider>();
    const Health& health = *raider.GetHealth();
    RunFrames(10);
    EXPECT_GE(raider.Ticks, 10);

    Strike(raider, 30);
    Strike(raider, 100);
    // Of the 100 points the first hit takes 30, and the second finds only 70 left, so 70 is
    // reported and not 100. Health is used up now, but the raider counts as dead only after its
    // delay of 0.5 s.
    EXPECT_EQ(raider.Changes, (std::vector<float>{30, 70}));
    EXPECT_FALSE(health.IsDead());
    RunSeconds(0.6);

    // Its death delay is over: it slowed the game down and went back to its pool whole.
    EXPECT_FALSE(raider.GetObject().IsActive());
    EXPECT_EQ(gate->NumberOfDeadObjects(), 1);
    EXPECT_EQ(health.CurrentHealth(), 100);
    EXPECT_FALSE(health.IsDead());
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.2f);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 2.5));

    // The pool hands the same copy out again, and it counts its frames on.
    ASSERT_TRUE(RunUntil([&] { return gate->AliveObjects().size() == 1; }, 5));
    EXPECT_EQ(gate->AliveObjects().front(), &raider.GetObject());
    // Ticks is never reset, so a rising count shows that the reused copy gets its updates again.
    const int ticks = raider.Ticks;
    RunFrames(5);
    EXPECT_GT(raider.Ticks, ticks);

    // The check below runs repeatedly and keeps the last alpha seen while the cover exists. When
    // "Field" is unloaded the reference empties and that value stays, so 1 means that the scene
    // was left only behind a full cover. The -1 would remain if no cover had been seen at all.
    float coverWhenLeft = -1;
    const Ref<Fading> cover = SceneLoadManager::Instance()->FadeScreen;
    SceneLoadManager::Instance()->Loading(std::vector<std::string>{"Yard"});
    ASSERT_TRUE(RunUntil(
        [&] {
            if (cover)
                coverWhenLeft = cover->Alpha();
            return Scenes::Active().Name() == "Loading";
        },
        5));
    EXPECT_EQ(coverWhenLeft, 1);
    EXPECT_FALSE(Scenes::Find("Field"));
    ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == "Yard"; }, 20));
    // Both were created by "Field", which is gone, and "Yard" is empty, so they must have been
    // carried across the scene changes.
    EXPECT_TRUE(Global::Instance() && SlowMotionController::Instance());
}

}  // namespace
}  // namespace Thalor::Framework
