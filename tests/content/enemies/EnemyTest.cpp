/*
 * Plays enemies through their whole life on the battlefield: the walk in, the blows, wounds,
 * throws, death and removal. The main fixture runs the game at triple speed; its tests release
 * enemies, wait in game seconds for a state or a strike, hurt them and then look at health, state
 * name, animation or place. One further test pits spawned prefabs against the real player, and the
 * last ones run previews and an aiming effect with no battlefield at all.
 */
#include "BattlefieldTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "framework/weapons/Weapon.h"
#include "game/attack/AttackManager.h"
#include "game/battle/weapons/EnemyBulletHit.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/EnemyPreviewController.h"
#include "game/enemies/effects/BoneOffset.h"
#include "game/enemies/effects/LastEnemyBullet.h"
#include "game/enemies/effects/Spacing.h"
#include "game/enemies/kinds/ArcherController.h"
#include "game/enemies/kinds/DragonController.h"
#include "game/enemies/kinds/GiantController.h"
#include "game/enemies/kinds/SoldierController.h"
#include "game/enemies/kinds/WizardController.h"
#include "game/paths/AIFlying.h"
#include "game/paths/AIPath.h"
#include "support/BattleTest.h"
#include "support/Matchers.h"

namespace Thalor::Game {
namespace {

using enum EnemyType;
using Framework::AnimatorRagdoller;

// The order matters: tests take the first entry as a soldier and the last as a dragon, and each
// position is also the index of the spawner used, so at least seven spawners are needed.
constexpr std::array OneOfEachBody{Soldier1, Archer1, Archer3, Hyena3, Giant1, Dragon1, Dragon3};
constexpr float Lethal = 1e6f;

class Enemies : public BattlefieldTest {
protected:
    static constexpr float Haste = 3;  ///< Also shows that they cope with twenty frames a second.

    Enemies() { Time::SetScale(Haste); }

    /// Both count seconds of game time.
    void Play(double seconds) { RunSeconds(seconds / Haste); }
    // Returns false when the time runs out. Some tests pass a condition that also does work on
    // each check, or one that never holds, to watch the whole stretch.
    bool PlayUntil(const std::function<bool()>& condition, double seconds)
    {
        return RunUntil(condition, seconds / Haste);
    }

    std::vector<Enemy> ReleaseOneOfEachBody()
    {
        std::vector<Enemy> enemies;
        for (const EnemyType type : OneOfEachBody)
            enemies.push_back(Release(type, enemies.size()));
        return enemies;
    }

    template <class Controller>
    static Controller& As(const Enemy& enemy)
    {
        // Casting to a reference throws std::bad_cast if the type has another controller, so a
        // wrong pairing ends the test at once.
        return dynamic_cast<Controller&>(*enemy);
    }

    static bool IsPlaying(const Enemy& enemy, AnimationId state)
    {
        return enemy->GetObject().Require<Animator>().CurrentState().Name == state;
    }

    // The search goes over components, so an object with three of them comes up three times. Only
    // the visit by its first component counts, which makes it one. Inactive objects are left out.
    static int CountInScene(std::string_view name)
    {
        return int(std::ranges::count_if(Scenes::FindAll<Component>(), [&](const Component* component) {
            const SceneObject& object = component->GetObject();
            return object.Name == name && object.IsActiveInHierarchy() && object.Components()[0].get() == component;
        }));
    }
};

// For each type, one enemy comes from every spawner. Its first strike earns it wounds and its
// second a deadly hit, so it has to recover and reach the target again in between.
TEST_F(Enemies, EveryTypeFromEverySpawnerHurtsTheTargetDiesOnceAndIsRemoved)
{
    for (const EnemyType type : AllEnemyTypes) {
        SCOPED_TRACE(NameOf(type));
        std::vector<Enemy> living;
        for (size_t spawner = 0; spawner < Spawners.size(); ++spawner)
            living.push_back(Release(type, spawner));
        const EnemyEntity& record = Database().GetEnemy(type);
        Kills.clear();

        // At its first blow each is shot and caught by a blast; it must take both and come back to strike again.
        float lowestHips = Math::Infinity;
        std::set<int> wounded;
        const auto woundThenKillThoseThatStruck = [&] {
            std::erase_if(living, [&](const Enemy& enemy) {
                lowestHips = std::min(lowestHips, HipsOf(enemy).y);
                if (!HasStruck(enemy))
                    return false;
                // insert reports true only when the id is new, which marks the first strike.
                if (wounded.insert(enemy->Id).second) {
                    // Nothing but these scratches, its own or a neighbour's, has hurt it.
                    const float before = HealthOf(enemy);
                    // The set already holds this enemy, and each wounding may cost a neighbour up
                    // to 2 as well. The third to strike may thus have lost 6 at most.
                    EXPECT_GE(before, record.Health - 2.0f * float(wounded.size()));
                    Shoot(enemy, 1);
                    Blast(enemy, 1);
                    // The shot alone takes 1, so losing more than that proves that the blast hurt
                    // too.
                    EXPECT_LT(HealthOf(enemy), before - 1);
                    // Forgetting the strike makes HasStruck false until the enemy lands another
                    // blow.
                    Player->HitsByEnemy.erase(enemy->Id);
                    return false;
                }
                // Odd ids die by a shot and even ones by a blast, so both ways to die are covered.
                enemy->Id % 2 ? Shoot(enemy, Lethal) : Blast(enemy, Lethal);
                return true;
            });
            // A deadly blast can take neighbours with it. They are dropped here too, or the wait
            // would go on for enemies that can no longer strike.
            std::erase_if(living, [](const Enemy& enemy) { return enemy->IsDead(); });
            return living.empty();
        };
        ASSERT_TRUE(PlayUntil(woundThenKillThoseThatStruck, 110))
            << "stuck in " << StateOf(living[0]) << " at " << RangeOf(living[0]) << " m";
        EXPECT_EQ(Player->LastDamage, record.Damage);
        EXPECT_GT(lowestHips, 0);

        EXPECT_EQ(ActorManager::EnemyAliveCount(), 0);
        ASSERT_TRUE(PlayUntil([] { return ActorManager::Enemies().empty(); }, 4));
        EXPECT_EQ(Kills.size(), Spawners.size());
        EXPECT_TRUE(std::ranges::all_of(Kills, [](const auto& kill) { return kill.second == 1; }));
    }
}

TEST_F(Enemies, ACrowdFromOneRoadSurroundsThePostAndNobodyWalksThroughIt)
{
    std::vector<Enemy> crowd;
    for (int i = 0; i < 16; ++i) {
        // Makes 3 archers, then hyenas at 4, 8 and 12 and soldiers at the other 10 places.
        crowd.push_back(Release(i < 3 ? Archer2 : i % 4 ? Soldier2 : Hyena1));
        Play(0.8);
    }
    float nearest = Math::Infinity;
    // The condition never holds, so this runs for the full 70 seconds and samples the closest
    // enemy at each check.
    PlayUntil(
        [&] {
            nearest = std::min(nearest, RangeOf(std::ranges::min(crowd, {}, RangeOf)));
            return false;
        },
        70);

    EXPECT_GT(nearest, 1.4f);
    EXPECT_GE(std::ranges::count_if(crowd, [&](const Enemy& enemy) { return HasStruck(enemy); }), 13);
}

// A foot that slid along with the body would never be much slower than the body itself. The lowest
// speed over 240 frames is therefore compared with a tenth of the agent's speed: at 3 units a
// second, the foot must at some moment drop below 0.3.
TEST_F(Enemies, FeetKeepPaceWithTheGround)
{
    for (const EnemyType type : {Soldier4, Archer2, Hyena2, Giant2}) {
        const Enemy enemy = Release(type);
        Play(2);
        // Half speed makes the frames finer in game time, so the short moment when the foot is
        // planted is not stepped over.
        Time::SetScale(0.5f);
        RunFrames();

        // While a foot is planted it stands nearly still, whatever the body's speed.
        const Transform& foot = enemy->GetObject().RequireDescendant("LeftFoot").GetTransform();
        float slowest = Math::Infinity;
        for (int frame = 0; frame < 240; ++frame) {
            const Vector3 before = foot.Position();
            RunFrames();
            slowest = std::min(slowest, glm::distance(before, foot.Position()) / Time::Delta());
        }
        EXPECT_LT(slowest, 0.1f * enemy->GetObject().Require<NavMeshAgent>().Speed) << NameOf(type);
        EXPECT_NEAR(enemy->GetTransform().Position().y, 0, 0.06f);
        Time::SetScale(Haste);
        enemy->DestroySelf();
    }
}

// The first blast throws the walker back from the post, and the second catches it while it blends
// from ragdoll to animation, when both have a hand in the pose. It must still reach the target and
// strike.
TEST_F(Enemies, AThrownWalkerFliesGetsUpAndAttacksEvenIfThrownAgainWhileRising)
{
    for (const EnemyType type : {Soldier4, Archer2, Archer4, Hyena4}) {
        SCOPED_TRACE(NameOf(type));
        const Enemy enemy = Release(type);
        const auto& ragdoll = enemy->GetObject().Require<AnimatorRagdoller>();
        Play(2);
        const float range = RangeOf(enemy);

        Blast(enemy, 40);
        Play(2.9);
        EXPECT_EQ(StateOf(enemy), "GetUp");
        EXPECT_NEAR(HipsOf(enemy).y, 0.3f, 0.25f);
        EXPECT_GT(Framework::MathHelper::HorizontalMagnitude(HipsOf(enemy)), range + 1);

        ASSERT_TRUE(PlayUntil([&] { return ragdoll.State() == AnimatorRagdoller::RagdollState::BlendToAnim; }, 2));
        Blast(enemy, 40);
        EXPECT_TRUE(PlayUntil([&] { return HasStruck(enemy); }, 45)) << StateOf(enemy);
        // A lying body has its hips near 0.3, so this tells that the enemy struck while standing.
        EXPECT_GT(HipsOf(enemy).y, 0.5f);
        enemy->DestroySelf();
    }
}

TEST_F(Enemies, ACorpseThatASecondBlastMakesStaysARagdollAndComesToRest)
{
    const Enemy enemy = Release(Soldier4);
    Play(1);
    // Costs only 1 health, so the enemy is alive when the deadly blast arrives a second later.
    Blast(enemy, 1);
    Play(1);
    Blast(enemy, Lethal);
    Play(2.6);

    const auto& ragdoll = enemy->GetObject().Require<AnimatorRagdoller>();
    EXPECT_EQ(ragdoll.State(), AnimatorRagdoller::RagdollState::Ragdolled);
    EXPECT_LT(glm::length(ragdoll.RootChildBody->Velocity()), 0.3f);
    EXPECT_NEAR(HipsOf(enemy).y, 0.3f, 0.25f);
    // The whole corpse has to leave the enemy layers, down to the last collider among its
    // children.
    for (const Collider* collider : enemy->GetObject().GetAllInChildren<Collider>()) {
        EXPECT_EQ(collider->GetObject().Layer(), Layers::Indices::Default);
        EXPECT_EQ(collider->GetObject().Tag, Tags::Collision);
    }
}

// Wounds seven bodies at random moments for 60 rounds, then demands a fresh strike from each,
// which one stuck in a state could not deliver.
TEST_F(Enemies, NoBodyHangsAfterAHailOfHitsAndBlasts)
{
    const std::vector<Enemy> enemies = ReleaseOneOfEachBody();
    // A fixed seed repeats the same rolls on each run.
    RandomGenerator dice(7);
    for (int round = 0; round < 60; ++round) {
        Play(dice.Range(0.1f, 1.5f));
        for (const Enemy& enemy : enemies) {
            // A hundredth of what is left at that moment, so the scratches shrink along with the
            // health.
            const float scratch = HealthOf(enemy) / 100;
            // Of all rolls, 4 in 100 are blasts, 6 are shots without damage, 30 are shots that
            // scratch and the other 60 do nothing. A roll of 0.07, for example, fires a shot worth
            // 0.
            if (const float roll = dice.Value(); roll < 0.04f)
                Blast(enemy, scratch);
            else if (roll < 0.4f)
                Shoot(enemy, roll < 0.1f ? 0 : scratch);
        }
    }
    // Strikes made during the hail do not count.
    Player->HitsByEnemy.clear();
    PlayUntil([&] { return Player->HitsByEnemy.size() == enemies.size(); }, 50);
    for (const Enemy& enemy : enemies)
        EXPECT_TRUE(HasStruck(enemy)) << NameOf(enemy->EnemyType) << " in " << StateOf(enemy);
}

// Once the target has died, the walkers turn back and are removed, while the dragon taken from the
// end of the list stays and idles. The other one is shot on its way back and has to come down to
// the ground.
TEST_F(Enemies, WithThePlayerDeadAllButTheDragonLeaveAndASilentKillPaysNothing)
{
    const std::vector<Enemy> enemies = ReleaseOneOfEachBody();
    const Enemy orc = Release(Dragon2, 7);
    const Enemy dragon = enemies.back();
    Play(9);
    KillPlayer();
    Play(1);
    ASSERT_EQ(StateOf(orc), "BackToStart");
    GlobalSettings::MyInstance()->Violence() = false;
    Shoot(orc, Lethal);
    Play(2.5);
    EXPECT_NEAR(orc->GetTransform().Position().y, 0, 0.3f);
    // Drops the kill made by the shot, so the check at the end sees only those who left and the
    // silent kill.
    Kills.clear();

    EXPECT_TRUE(PlayUntil([] { return ActorManager::Enemies().size() == 1; }, 25));
    EXPECT_EQ(StateOf(dragon), "Idle");
    ActorManager::KillAllEnemies(true);
    Play(1);
    EXPECT_EQ(StateOf(dragon), "FarAway");
    EXPECT_TRUE(Kills.empty());
}

// With violence on, the enemy's object is replaced by its parts, so the reference to it turns
// false; with violence off the body is still there. Each kill is announced either way.
TEST_F(Enemies, AnExplodingBulletTearsApartOnlyWithViolenceOnAndTheKillIsPaid)
{
    for (const bool violence : {false, true}) {
        GlobalSettings::MyInstance()->Violence() = violence;
        const std::vector<Enemy> enemies = ReleaseOneOfEachBody();
        Play(1);
        Kills.clear();
        for (const Enemy& enemy : enemies)
            Shoot(enemy, Lethal, "Chest", HitType::Bullet | HitType::Explosion);
        Play(0.2);

        EXPECT_EQ(Kills.size(), enemies.size());
        EXPECT_EQ(bool(enemies.front()), !violence);
        EXPECT_EQ(Scenes::FindAll<EnemyParts>().size(), violence ? enemies.size() : 0);
        Play(5);
        // Pieces below -1 would have fallen through the ground.
        for (const EnemyParts* parts : Scenes::FindAll<EnemyParts>())
            for (const Rigidbody* piece : parts->GetObject().GetAllInChildren<Rigidbody>())
                EXPECT_GT(piece->CenterOfMass().y, -1) << parts->GetObject().Name;
    }
    // The pass with violence comes last, so its parts are gone by about 8.2 seconds after the
    // shots.
    Play(3);
    EXPECT_TRUE(Scenes::FindAll<EnemyParts>().empty());
}

TEST_F(Enemies, AHeadShotCountsDoubleAndAWatchedCorpseStaysLonger)
{
    const Enemy enemy = Release(Soldier4);
    // The camera hangs above the road and looks down at the enemy, which is what makes its corpse
    // a watched one.
    Transform& eye = Spawn<Camera>().GetTransform();
    eye.SetPosition(enemy->GetTransform().Position() + Vector3(0, 15, -5));
    eye.LookAt(enemy->GetTransform().Position());
    const float full = HealthOf(enemy);
    Shoot(enemy, 10, "Head");
    Shoot(enemy, 1, "LeftLowerLeg");
    // The head doubles 10 to 20 and the leg passes on 1 as it is.
    EXPECT_EQ(HealthOf(enemy), full - 21);

    Shoot(enemy, Lethal);  // Before its first frame.
    Play(8);
    EXPECT_TRUE(enemy);
    Play(5);
    EXPECT_FALSE(enemy);
}

TEST_F(Enemies, OnlyThePlayersBulletsMakeAWalkerFlinchAndDeathEndsIt)
{
    const Enemy enemy = Release(Soldier1);
    Play(1);
    const auto& flinch = enemy->GetObject().Require<EnemyBulletHit>();
    const auto pose = [&] { return enemy->GetObject().Require<Animator>().GetInteger("BulletHit"); };
    Blast(enemy, 1);
    // Also a bullet, so it differs from the player's shot in its source and in being raised on the
    // enemy itself.
    Framework::HitEventArgs stray(nullptr, HitType::Bullet, Framework::HitSource::Enemy, nullptr);
    stray.Damage = 1;
    enemy->Events()->RaiseHit(nullptr, stray);
    RunFrames();
    EXPECT_FALSE(flinch.IsHitting());
    EXPECT_EQ(pose(), -1);

    Shoot(enemy, 1);
    EXPECT_TRUE(flinch.IsHitting());
    EXPECT_GE(pose(), 0);
    // The pose is an index from 0 to HitTypes - 1, and -1 stands for no flinch.
    EXPECT_LT(pose(), flinch.HitTypes);

    Shoot(enemy, Lethal);
    EXPECT_FALSE(flinch.IsHitting());
    EXPECT_EQ(pose(), -1);
}

TEST_F(Enemies, AGiantStaggersAtABlastAndChargesAfterLosingAShareOfItsHealth)
{
    const Enemy enemy = Release(Giant3);
    const auto& giant = As<GiantController>(enemy);
    const auto& agent = enemy->GetObject().Require<NavMeshAgent>();
    const auto speed = [&] { return glm::length(agent.Velocity()); };
    Play(2);
    Blast(enemy, 1);
    // Waits for the stagger and the standstill to hold at the same time; three seconds later the
    // giant must be walking again.
    EXPECT_TRUE(PlayUntil([&] { return giant.IsHitAnimation && speed() == 0; }, 1));
    Play(3);
    EXPECT_NEAR(speed(), giant.WalkSpeed, 0.2f);

    // The percentage is used as a fraction. With 1000 health and 0.3 the shot takes 301, one more
    // than the share. The charge that follows is limited: it runs at 3.2 seconds and is back to a
    // walk at 7.2.
    Shoot(enemy, HealthOf(enemy) * giant.AngryHealthPercent + 1);
    Play(3.2);
    EXPECT_NEAR(speed(), giant.RunSpeed, 0.5f);
    Play(4);
    EXPECT_NEAR(speed(), giant.WalkSpeed, 0.2f);
    EXPECT_TRUE(IsPlaying(enemy, "Move"));
}

TEST_F(Enemies, OnlyTheHigherHyenasDodge)
{
    for (const EnemyType type : {Hyena1, Hyena3}) {
        const Enemy enemy = Release(type);
        Play(1);
        Shoot(enemy, 1);
        Play(0.7);
        // One comparison serves both types: the higher one must be dodging and the lower one must
        // not.
        EXPECT_EQ(IsPlaying(enemy, "DodgeLeft") || IsPlaying(enemy, "DodgeRight"), type == Hyena3);
        Shoot(enemy, 1);  // Too soon for another.
        Play(1.2);
        EXPECT_TRUE(IsPlaying(enemy, "Move"));
    }
}

// The shot comes as soon as the attack begins, and does one point more than the dragon puts up
// with. It must go back to circling, and the target must not have been burnt.
TEST_F(Enemies, EnoughDamageBreaksADragonsAttackBeforeTheFire)
{
    const Enemy enemy = Release(Dragon3);
    const auto& dragon = As<DragonController>(enemy);
    ASSERT_TRUE(PlayUntil([&] { return dragon.IsAttacking; }, 40));
    EXPECT_NEAR(RangeOf(enemy), dragon.AttackDistance, 2);

    Shoot(enemy, dragon.AttackCancelDamage + 1);
    Play(4);
    EXPECT_EQ(StateOf(enemy), "FlyOnCircle");
    EXPECT_FALSE(HasStruck(enemy));
}

TEST_F(Enemies, ADragonJoinsItsRingAtThePointAfterItsOwnAndLeavesItAtAQuarterMark)
{
    const Enemy enemy = Release(Dragon3);
    auto& dragon = As<DragonController>(enemy);
    // The points below hold for one direction of flight, so the direction is set by hand.
    dragon.CounterClockwise = false;
    // Degrees round the origin from +z towards +x, and the ring point that the flight starts from.
    for (const auto& [angle, start] : {std::pair(359.0f, 0), {0.5f, 1}, {91.0f, 13}, {187.6f, 26}}) {
        // The pairs agree with 48 points set 7.5 degrees apart: 91 lies between points 12 and 13
        // and gives 13, 187.6 is just past point 25 at 187.5 and gives 26, and 359 wraps round to
        // 0.
        const Vector3 place = Math::Euler(0, angle, 0) * Axis::Forward * dragon.FlyRadius;
        dragon.GetTransform().SetPosition(place + Axis::Up * dragon.FlyHeight);
        dragon.PickDestOnCircle();
        EXPECT_EQ(dragon.Flying->PathIndex(), start) << "at " << angle << " degrees";
    }

    ASSERT_TRUE(PlayUntil([&] { return dragon.IsAttacking || dragon.IsDead(); }, 40));
    const float bearing =
        Framework::MathHelper::ClampAngle360(Framework::MathHelper::HorizontalAngle(dragon.GetTransform().Position()));
    // remainder gives the signed distance to the nearest multiple of 90, so a bearing of 272
    // yields 2 and one of 87 yields -3.
    EXPECT_NEAR(std::remainder(bearing, 90.0f), 0, 6) << "it swoops in along an axis, at " << bearing << " degrees";
}

TEST_F(Enemies, ACastThatIsCutShortLeavesNoChargeHanging)
{
    // A scratch, a blast, death, removal and the loss of the target. The last must stay last,
    // because the target is not revived for another pass.
    const std::function<void(const Enemy&)> interruptions[] = {
        [](const Enemy& enemy) { Shoot(enemy, 1); },      [](const Enemy& enemy) { Blast(enemy, 1); },
        [](const Enemy& enemy) { Shoot(enemy, Lethal); }, [](const Enemy& enemy) { enemy->DestroySelf(); },
        [this](const Enemy&) { KillPlayer(); },
    };
    for (const auto& interrupt : interruptions) {
        const Enemy enemy = Release(Archer4);
        ASSERT_TRUE(PlayUntil([&] { return As<WizardController>(enemy).IsShooting; }, 20));
        Play(0.2);
        // The charge must be there before the interruption, or finding none afterwards would prove
        // nothing.
        ASSERT_EQ(CountInScene("EnemyMagicCharge"), 1);
        interrupt(enemy);
        Play(0.3);
        EXPECT_EQ(CountInScene("EnemyMagicCharge"), 0);
        // One of the interruptions has already destroyed the enemy, which makes the reference
        // false.
        if (enemy)
            enemy->DestroySelf();
    }
}

TEST_F(Enemies, AWizardSinksOnlyWhileStandingAndComesUpAgain)
{
    const Enemy enemy = Release(Archer4);
    // Takes chance out, so what the wizard is doing alone decides whether a shot makes it sink.
    // Hit while walking it stays up; hit during its attack it goes below the ground, and is up
    // again 2.2 seconds after the shot.
    As<WizardController>(enemy).DownChance = 1;
    Play(1);
    Shoot(enemy, 1);
    Play(1);
    EXPECT_GT(HipsOf(enemy).y, 1);

    ASSERT_TRUE(PlayUntil([&] { return StateOf(enemy) == "Attack"; }, 20));
    Play(0.5);
    Shoot(enemy, 1);
    Play(1);
    EXPECT_LT(HipsOf(enemy).y, -2);
    Play(1.2);
    EXPECT_GT(HipsOf(enemy).y, 1);
}

TEST_F(Enemies, AGiantsEscortIsReplacedForAsLongAsItLives)
{
    const Enemy giant = Release(Giant4);
    auto& escort = giant->GetObject().Require<EnemyDencity>();
    escort.SetEnabled(true);
    Spawners[0]->SetEnabled(true);
    Spawners[0]->MaxAlive = 100;
    // With its count set to what it has already spawned, the spawner has none of its own left to
    // send, so newcomers are the escort's.
    Spawners[0]->SpawnCount = Spawners[0]->SpawnCounter();
    Play(12);
    const int alive = ActorManager::EnemyAliveCount();
    EXPECT_GE(alive, escort.Dencity);
    Play(5);
    // The number has settled, neither growing past the escort's size nor shrinking.
    EXPECT_EQ(ActorManager::EnemyAliveCount(), alive);

    // The giant dies along with the rest, so nobody may be replaced in the five seconds that
    // follow.
    ActorManager::KillAllEnemies(false);
    Play(5);
    EXPECT_EQ(ActorManager::EnemyAliveCount(), 0);
}

TEST_F(Enemies, ALateAttackEndsOnceEveryoneIsKilled)
{
    Profile().AttackNumber = 70;
    AttackManager::Instance()->BeginWave();
    std::map<int, double> firstSeen;
    const auto killTheOld = [&] {
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            // emplace leaves an existing entry alone, so the time stays that of the first
            // sighting. An enemy first seen at 10.0 is shot at the first check after 14.0.
            if (Time::Now() > firstSeen.emplace(actor->Id, Time::Now()).first->second + 4)
                Shoot(actor->GetObject().Require<EnemyController>(), Lethal);
        }
        return AttackManager::Instance()->IsCompleted() && ActorManager::EnemyAliveCount() == 0;
    };
    EXPECT_TRUE(PlayUntil(killTheOld, 600));
    EXPECT_GT(Kills.size(), 20u);
    // Both maps are keyed by actor id, so equal sizes mean as many enemies announced dead as were
    // ever seen.
    EXPECT_EQ(Kills.size(), firstSeen.size());
}

TEST_F(Enemies, ArchersStopEverNearerDownToTheirStopDistance)
{
    const Enemy enemy = Release(Archer2);
    auto& archer = As<ArcherController>(enemy);
    // Without chance moves, any change of range between shots is the archer's own step towards its
    // stop distance. Ranges are noted at the moment of each shot; the sixth is fired from the
    // final place, and the seventh from exactly the same one.
    archer.RepositionChance = 0;
    std::vector<float> ranges;
    archer.Bow->Shoot.Add([&] { ranges.push_back(RangeOf(enemy)); });
    ASSERT_TRUE(PlayUntil([&] { return ranges.size() == 7; }, 60));

    EXPECT_NEAR(ranges[0], archer.StartFireDistance, 1.5f);
    EXPECT_NEAR(ranges[0] - ranges[1], 0.85f * archer.FireStepDistance, 3);
    EXPECT_NEAR(ranges[5], archer.TargetStopDistance, 0.5f);
    EXPECT_EQ(ranges[6], ranges[5]);
    EXPECT_EQ(Player->HitsByEnemy[enemy->Id], 6);  // The last arrow is still in the air.
}

TEST_F(Enemies, ASoldierLeftShortOfItsPlaceWaitsASecondAndWalksOn)
{
    const Enemy enemy = Release(Soldier1);
    Play(1);
    ASSERT_TRUE(PlayUntil([&] { return StateOf(enemy) == "Attack"; }, 40));
    // Between its blows, it finds itself farther than it may stand.
    As<SoldierController>(enemy).TargetStopDistance /= 2;
    // Together the two checks put the change to walking between 0.95 and 1.45 seconds after the
    // distance was cut.
    Play(0.95);
    EXPECT_EQ(StateOf(enemy), "Attack");
    EXPECT_TRUE(PlayUntil([&] { return StateOf(enemy) == "Walk"; }, 0.5));
}

TEST_F(Enemies, AnArcherAtItsStopDistanceChangesItsPlaceOnlyByChanceAndKeepsItsRange)
{
    const Enemy enemy = Release(Archer2);
    auto& archer = As<ArcherController>(enemy);
    archer.RepositionChance = 0;
    int shots = 0;
    archer.Bow->Shoot.Add([&] { ++shots; });
    const auto place = [&] { return enemy->GetTransform().Position(); };

    // By the seventh shot the archer has reached its last place, so any later move is a matter of
    // chance.
    ASSERT_TRUE(PlayUntil([&] { return shots == 7; }, 60));
    const Vector3 post = place();
    ASSERT_TRUE(PlayUntil([&] { return shots == 8; }, 20));
    EXPECT_LT(glm::distance(place(), post), 0.1f);

    archer.RepositionChance = 1;
    // Two more shots leave room for a move between them. It must shift by more than 1 while its
    // range stays within 2 of the stop distance.
    ASSERT_TRUE(PlayUntil([&] { return shots == 10; }, 40));
    EXPECT_GT(glm::distance(place(), post), 1);
    EXPECT_NEAR(RangeOf(enemy), archer.TargetStopDistance, 2);
}

TEST_F(Enemies, ABulletThatEndsInSlowMotionShowsItsHitAgainWithoutHarm)
{
    const Enemy enemy = Release(Soldier1);
    RunFrames();
    const float health = HealthOf(enemy);
    for (const float scale : {1.0f, 0.3f}) {
        Time::SetScale(scale);
        RunFrames();
        // The bullet is made 6 to the side of the enemy's aim point and then moved to 3, so it has
        // flown towards the enemy without touching it when the event ends its flight.
        SceneObject& bullet = SceneObject::Create("Bullet", [&](SceneObject& object) {
            object.GetTransform().SetPosition(enemy->FireTarget->Position() + Axis::Right * 6.0f);
            object.Add<Framework::EventManager>();
            object.Add<LastEnemyBullet>();
        });
        bullet.GetTransform().SetPosition(enemy->FireTarget->Position() + Axis::Right * 3.0f);
        bullet.Require<Framework::EventManager>().RaiseCached(nullptr, {});
        // The repeated hit can be told by its combined type, and may appear only in the slow pass.
        // The health check after the loop shows that it costs nothing.
        EXPECT_EQ(enemy->GetHealth()->LastHit().IsTypeOf(HitType::Bullet | HitType::Raycast), scale < 1);
    }
    EXPECT_EQ(HealthOf(enemy), health);
}

TEST_F(Enemies, BloodPoolsUnderACorpseOnlyWithViolenceOnAndGoesWithIt)
{
    for (const bool violence : {false, true}) {
        GlobalSettings::MyInstance()->Violence() = violence;
        Shoot(Release(Soldier1), Lethal);
        // The pool is looked for at 2.5 seconds, and a second later it must have gone along with
        // the corpse.
        Play(2.5);
        EXPECT_EQ(CountInScene("EnemyBloodPool"), int(violence));
        Play(1);
        EXPECT_EQ(CountInScene("EnemyBloodPool"), 0);
    }
}

TEST_F(Enemies, WhatCrowdsThePlayerIsPutItsDistanceFartherOut)
{
    const Vector3 post = Player->GetTransform().Position();
    const auto& keeper = Spawn<KeepPlayerDistance>(
        [&](KeepPlayerDistance& made) { made.GetTransform().SetPosition(post + Vector3(0, 0.5f, 1)); });
    RunFrames(2);
    // The distance is added to where the object already stands: with a Distance of 2 it goes from
    // 1 to 3 in front of the player. Its height stays the same.
    EXPECT_TRUE(IsNear(keeper.GetTransform().Position(), post + Vector3(0, 0.5f, 1 + keeper.Distance)));
}

using EnemiesInBattle = BattleTest;

TEST_F(EnemiesInBattle, EveryBodyWoundsTheRealPlayerWhoseGunCanWoundItBack)
{
    StartPeace();
    const Ref<AIPath> road = Scenes::FindFirst<AIPath>();
    for (const EnemyType type : OneOfEachBody) {
        SCOPED_TRACE(NameOf(type));
        Framework::Health& player = *ThePlayer().GetHealth();
        // Healed for each body, so a drop in health can be laid to the current enemy.
        player.Restore();
        const float unhurt = player.CurrentHealth();
        // Placed straight onto the field from its prefab, without a spawner, so it has to be given
        // its road by hand.
        auto& enemy = Database().GetEnemy(type).GetPrefab()->Instantiate({0, 0, 22}, {}).Require<EnemyController>();
        enemy.Initialize(road);
        EXPECT_TRUE(RunUntil([&] { return player.CurrentHealth() < unhurt; }, 40));

        EXPECT_TRUE(DefendUntil([&] { return enemy.GetHealth()->CurrentHealth() < enemy.Record().Health; }, 30));
        // Lets go of the trigger, so the gun is not still firing when the next body appears.
        Input::Inject(InputEvent::Release(Key::MouseLeft));
        enemy.DestroySelf();
        RunSeconds(3);
    }
}

using EnemyFigures = GameTest;

TEST_F(EnemyFigures, EveryPreviewCrossesTheStage)
{
    std::vector<EnemyPreviewController*> figures;
    for (const EnemyType type : AllEnemyTypes) {
        figures.push_back(
            &Database().GetEnemy(type).GetPreviewPrefab()->Instantiate().Require<EnemyPreviewController>());
        figures.back()->Go({0, 0, 9}, {0, 0, -1}, {0, 180, 0});
    }
    // The way from 9 to -1 is ten units long, and each figure must have stopped exactly at its
    // end, at its own height offset.
    RunSeconds(5.1);
    for (const EnemyPreviewController* figure : figures)
        EXPECT_EQ(figure->GetTransform().Position(), Vector3(0, figure->Offset, -1));
}

TEST_F(EnemyFigures, AnAimTakenUpAgainSoonIsNotLost)
{
    auto& aim = Spawn<BoneOffset>();
    aim.EnableOffset();
    aim.DisableOffset();
    // Switched on again before the fade-out has had a frame to run; the earlier switch-off must
    // not win later. The second half shows that switching off does work when nothing follows it.
    aim.EnableOffset();
    RunSeconds(3 * aim.Duration);
    EXPECT_TRUE(aim.IsEnabled());

    aim.DisableOffset();
    RunSeconds(3 * aim.Duration);
    EXPECT_FALSE(aim.IsEnabled());
}

}  // namespace
}  // namespace Thalor::Game
