#include "framework/core/EventManager.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"
#include "framework/managers/CacheManager.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

/// Writes down its life, and tries to leave once more after it has been destroyed.
class Witness : public StaticBehaviour {
public:
    static inline std::string LastWords;
    std::string Story;

protected:
    void GetReferences() override
    {
        StaticBehaviour::GetReferences();
        Story += "refs ";
    }
    void HookEvents() override
    {
        Story += Events() ? "hook " : "hook-without-events ";
        if (Events())
            Events()->Cached.Add(this, [this] { Story += "cached "; });
    }
    void UnhookEvents() override { Story += "unhook "; }
    void OnEnable() override
    {
        StaticBehaviour::OnEnable();
        Story += IsDestroyed() ? "enable-dead " : "enable ";
    }
    void OnDestroy() override
    {
        StaticBehaviour::OnDestroy();
        StaticBehaviour::OnDestroy();
        DestroySelf();
        LastWords = Story + (IsDestroyed() ? "destroyed" : "alive");
    }
};

class BehaviourTest : public EngineTest {
protected:
    Ref<Template> Copy = Template::Define("Witness", [](SceneObject& object) {
        object.Add<Managers::CacheBehavior>();
        object.Add<EventManager>();
        object.Add<Witness>();
    });
};

TEST_F(BehaviourTest, AComponentHooksOnceAndUnhooksOnceAndStaysAliveInItsPool)
{
    Spawn<Managers::CacheGroup>([&](Managers::CacheGroup& group) { group.Caches = {{Copy, 1}}; });
    const Ref<SceneObject> copy = Managers::CacheManager::Spawn(Copy, {}, {});
    Witness& witness = copy->Require<Witness>();
    EXPECT_EQ(witness.Story, "refs hook enable cached enable ");

    copy->SetActive(false);
    copy->SetActive(true);
    witness.DestroySelf();
    EXPECT_FALSE(copy->IsActive());
    EXPECT_FALSE(witness.IsDestroyed());
    EXPECT_EQ(Managers::CacheManager::Spawn(Copy, {}, {}), copy.Get());
    EXPECT_EQ(witness.Story, "refs hook enable cached enable enable cached enable ");

    // Destroyed while in use: leaving again from its destruction step must not hand it back to the pool.
    copy->Destroy();
    RunFrames();
    ASSERT_FALSE(copy);
    EXPECT_EQ(Witness::LastWords, "refs hook enable cached enable enable cached enable unhook destroyed");
    const Ref<SceneObject> next = Managers::CacheManager::Spawn(Copy, {}, {});
    EXPECT_TRUE(next && next->IsActive());

    EXPECT_EQ(SceneObject::Create("Loose").Add<Witness>().Story, "refs hook-without-events enable ");
}

TEST_F(BehaviourTest, AHitRecordStartsResetAndCopiesAllButWhatWasStruck)
{
    RunSeconds(0.5);
    const HitEventArgs fresh;
    EXPECT_FALSE(fresh.CauseParticle);
    EXPECT_EQ(int(fresh.Bone), 99999999);
    EXPECT_EQ(fresh.Time(), Time::Now());
    EXPECT_TRUE(fresh.IsTypeOf(HitType::None));

    const HitEventArgs bullet(nullptr, HitType::Bullet, HitSource::Player, nullptr);
    const HitEventArgs blast(nullptr, HitType::Bullet | HitType::Collision | HitType::Explosion, HitSource::Enemy,
                             nullptr);
    EXPECT_FALSE(bullet.IsTypeOf(HitType::Bullet | HitType::Collision));
    EXPECT_TRUE(blast.IsTypeOf(HitType::Bullet | HitType::Collision));

    const Ref<Collider> struck = MakeBox({});
    RaycastHitEventArgs ray(nullptr, HitType::Raycast, HitSource::Player, nullptr);
    ray.AffectedCollider = struck;
    ray.RaycastHit.Distance = 7;
    HitEventArgs plain(blast);
    plain.Damage = 12;
    plain.Bone = HitBone::Head;
    ray.Copy(plain);
    EXPECT_TRUE(ray.IsTypeOf(HitType::Explosion) && !ray.IsTypeOf(HitType::Raycast));
    EXPECT_EQ(ray.Source(), HitSource::Enemy);
    EXPECT_EQ(ray.Damage, 12);
    EXPECT_EQ(ray.Bone, HitBone::Head);
    EXPECT_EQ(ray.AffectedCollider, struck);
    EXPECT_EQ(ray.RaycastHit.Distance, 7);

    ray.Reset();
    EXPECT_TRUE(ray.IsTypeOf(HitType::None) && !ray.IsTypeOf(HitType::Explosion));
    EXPECT_EQ(ray.Damage, 0);
    EXPECT_EQ(ray.Bone, HitBone::None);
    EXPECT_EQ(ray.AffectedCollider, struck);
}

}  // namespace
}  // namespace Thalor::Framework
