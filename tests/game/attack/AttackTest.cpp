/*
 * Plays attacks on the game's roads with dummy enemies that die as soon as they are found, and
 * compares who came with what the manager had planned. The plan is the thread through most tests:
 * it is made sub-attack by sub-attack, stored in Prefs, read by a newly built manager, replayed
 * after a death and at last replaced. Rebuild must therefore follow a change to the stored plan,
 * and Begin must follow Rebuild. Further tests call the composer and the feed directly, and the
 * last two check how ActorManager tracks the main player and the dead.
 */
#include "content/battle/Attack.h"
#include "StandIns.h"
#include "engine/storage/Prefs.h"
#include "framework/io/SaveUtil.h"
#include "game/attack/AISpawner.h"
#include "game/attack/AttackDirection.h"
#include "game/attack/AttackManager.h"
#include "game/attack/SubAttackComposer.h"
#include "game/audio/EnemySound.h"
#include "game/core/GameEvents.h"
#include "support/GameTest.h"

#include <set>

namespace Thalor::Game {
namespace {

using namespace Framework;
using enum EnemyType;
using Plan = std::vector<AttackBuffer::SubAttack>;

/// The real roads and spawners, releasing dummies.
class AttackTest : public GameTest {
protected:
    // Type and road are compared together, so two equal lists mean the same enemies on the same
    // roads in the same order.
    struct Arrival {
        EnemyType Type;
        std::string Road;
        bool operator==(const Arrival&) const = default;
    };

    // The templates are handed to the base, which has them before Rebuild creates a manager that
    // may release enemies.
    AttackTest() : GameTest(DefineDummies) { Rebuild(); }

    static void DefineDummies()
    {
        // Each dummy carries its own type, which ShootAll reads back when it lists the arrivals.
        for (EnemyType type : AllEnemyTypes)
            Template::Define(fmt::format("Enemies/{}", NameOf(type)),
                             [type](SceneObject& enemy) { AddMortal<Dummy>(enemy).EnemyType = type; });
    }

    void Rebuild()
    {
        // Manager is empty on the first call. Later the old one is destroyed and frames run before
        // its successor is created, so that two never answer the game's events together.
        if (Manager)
            Manager->GetObject().Destroy();
        RunFrames();
        Manager = SceneObject::Create("Attack", Content::BuildAttack).Require<AttackManager>();
        RunFrames();
    }

    void Begin(int attackNumber)
    {
        // The number has to be in the profile before the wave begins, as BeginWave is not given
        // it.
        Profile().AttackNumber = attackNumber;
        Manager->BeginWave();
    }

    /// Plays as a perfect shot would, and lists who came.
    std::vector<Arrival> PlayToTheEnd()
    {
        std::vector<Arrival> arrivals;
        // The predicate shoots first and then asks for completion, so the field is cleared at each
        // check and reinforcements keep coming.
        EXPECT_TRUE(RunUntil([&] { return ShootAll(arrivals), Manager->IsCompleted(); }, 600));
        // The attack may complete with its last enemy just released, so one more round is needed
        // to list that one too.
        RunFrames();
        ShootAll(arrivals);
        return arrivals;
    }

    static void ShootAll(std::vector<Arrival>& arrivals)
    {
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            const auto& enemy = dynamic_cast<Dummy&>(*actor);
            // The path an enemy walks must belong to the road it is counted under.
            EXPECT_TRUE(enemy.Path->GetObject().IsWithin(enemy.Direction->GetObject()));
            arrivals.push_back({enemy.EnemyType, enemy.Direction->GetObject().Name});
            Kill(enemy);
        }
    }

    void StorePlan(int attackNumber, int spawnerId, std::vector<EnemyType> enemies)
    {
        AttackBuffer plan;
        plan.AttackNumber = attackNumber;
        auto& entry = plan.SubAttacks.Edit().emplace_back();
        entry.SpawnerId = spawnerId;
        // Far more than an attack's budget, so this single sub-attack counts as the whole attack
        // and nothing is planned after it.
        entry.DifficultyProgress = 1'000'000;
        entry.Enemies = std::move(enemies);
        IO::SaveUtil::SaveXmlToPrefs(plan, AttackManager::BufferKey);
        // The stored plan is read when a manager is built; the present one would not notice it.
        Rebuild();
    }

    // Refers to the present manager's buffer, so ask again after Rebuild.
    const Plan& Planned() const { return Manager->Buffer().SubAttacks; }
    static int CountOf(const std::vector<EnemyType>& list, EnemyType type)
    {
        return int(std::ranges::count(list, type));
    }

    Ref<AttackManager> Manager;
};

TEST_F(AttackTest, AnAttackSpendsItsBudgetReleasesWhatItPlannedAndEnds)
{
    for (int attack : {1, 2, 10, 40}) {
        SCOPED_TRACE(attack);
        Begin(attack);
        EXPECT_FALSE(Manager->IsCompleted());
        const std::vector<Arrival> arrivals = PlayToTheEnd();

        std::vector<EnemyType> planned;
        // Incremented before it is compared: the first sub-attack has Id 2, the next 3.
        int id = 1;
        for (const auto& entry : Planned()) {
            // Checked before the entry is added: a sub-attack is planned only while the earlier
            // ones fall short of the attack's difficulty. Together with the check after the loop,
            // this makes the last entry the one that reaches it.
            EXPECT_LT(Database().CalcDifficulty(planned), Database().GetAttackDifficulty(attack));
            planned.insert(planned.end(), entry.Enemies->begin(), entry.Enemies->end());
            // The progress is a running total over the sub-attacks so far, not the cost of this
            // one.
            EXPECT_EQ(entry.DifficultyProgress, Database().CalcDifficulty(planned));
            EXPECT_EQ(entry.Id, ++id);
        }
        EXPECT_GE(Database().CalcDifficulty(planned), Database().GetAttackDifficulty(attack));
        EXPECT_TRUE(std::ranges::equal(arrivals, planned, {}, &Arrival::Type));
        if (attack == 1) {
            EXPECT_EQ(std::ranges::count(arrivals, "North", &Arrival::Road), std::ssize(arrivals));
        }
    }
}

TEST_F(AttackTest, EnemiesComeFasterUntilTheHardestAttack)
{
    Manager->MinSpawnInterval = 1;
    Manager->MaxSpawnInterval = 3;
    Manager->HardestAttack = 150;
    // The interval falls evenly from 3 s to 1 s over 150 attacks: attack 75 gives 3 - 2 * 75 / 150
    // = 2. Beyond the hardest attack it stays at 1.
    for (const auto& [attack, seconds] : {std::pair(0, 3.0f), {1, 2.986667f}, {75, 2.0f}, {150, 1.0f}, {400, 1.0f}}) {
        Begin(attack);
        EXPECT_FLOAT_EQ(Manager->SpawnInterval(), seconds) << attack;
    }
}

TEST_F(AttackTest, MoreComeOnlyWhenTheLivingAreWeakEnough)
{
    int announced = 0;
    GameEvents::SpawnerBegin.Add([&](Vector3 from) { announced += from.z > 40; });
    Begin(1);
    // Long enough for the whole first sub-attack to arrive, and for a second to show itself if it
    // came regardless of the living.
    RunSeconds(40);
    ASSERT_EQ(announced, 1);
    ASSERT_EQ(ActorManager::EnemyAliveCount(), std::ssize(*Planned()[0].Enemies));

    const int weight = Database().GetEnemy(Soldier1).Difficulty;
    // The first attack's enemies are soldiers, so their strength is count times weight. With a
    // weight of 2 and a threshold of 5, three soldiers (6) would still hold the next group back
    // and two (4) would let it come.
    while (ActorManager::EnemyAliveCount() * weight > Planned()[0].ReinforceDifficulty) {
        // The wait before each kill would expose a group announced too early.
        RunSeconds(1.1);
        EXPECT_EQ(announced, 1);
        Kill(*ActorManager::GetRandomAliveEnemy());
    }
    RunSeconds(1.1);
    EXPECT_EQ(announced, 2);
}

TEST_F(AttackTest, TheLastEnemyIsAliveByTheTimeAnUpdateFindsTheAttackComplete)
{
    struct WaveLoop : Component {
        // -1 until completion is first seen, so later updates don't overwrite the count.
        int AliveAtCompletion = -1;
        void Update() override
        {
            if (AliveAtCompletion < 0 && AttackManager::Instance()->IsCompleted())
                AliveAtCompletion = ActorManager::EnemyAliveCount();
        }
    };
    // With a single enemy, completion falls together with its release. If the enemy were counted
    // only later, an update could find the attack complete and nobody alive, and take the wave for
    // won.
    StorePlan(1, 1, {Soldier1});
    Begin(1);
    const auto& loop = Spawn<WaveLoop>();
    RunFrames(5);
    EXPECT_EQ(loop.AliveAtCompletion, 1);
}

TEST_F(AttackTest, DeathHaltsTheAttackAndAReviveClearsTheFieldUnpaidAndReplaysIt)
{
    Begin(20);
    const std::vector<Arrival> first = PlayToTheEnd();
    int kills = 0;
    // Added after the first play, so that only kills from here on count.
    GameEvents::EnemyKilled.Add([&] { ++kills; });

    Begin(20);
    RunSeconds(2);
    GameEvents::RaisePlayerDead();
    RunFrames();
    const int alive = ActorManager::EnemyAliveCount();
    ASSERT_GT(alive, 0);
    // Nobody new may arrive while the player is dead, however long that lasts.
    RunSeconds(20);
    EXPECT_EQ(ActorManager::EnemyAliveCount(), alive);

    // The field is empty at once, with no frame run in between, and no kill is reported for those
    // removed.
    GameEvents::RaisePlayerAlived();
    EXPECT_EQ(ActorManager::EnemyAliveCount(), 0);
    EXPECT_EQ(kills, 0);

    Begin(20);
    // The replay starts from the plan's beginning, although part of it had been released before
    // the death.
    EXPECT_EQ(PlayToTheEnd(), first);
    EXPECT_EQ(kills, std::ssize(first));
}

TEST_F(AttackTest, APlanOutlivesItsSceneUntilItIsWornOut)
{
    Begin(20);
    const std::vector<Arrival> first = PlayToTheEnd();
    Rebuild();
    Begin(20);
    EXPECT_EQ(PlayToTheEnd(), first);

    // The first Begin counts 0 and the one after Rebuild counts 1, so this loop starts at 2. With
    // a WaveLife of 3 it sees 2, 3 and 4, and the Begin after it gets a new plan with count 0.
    for (int use = 2; use <= Database().WaveLife + 1; ++use) {
        GameEvents::RaisePlayerAlived();
        Begin(20);
        EXPECT_EQ(Manager->Buffer().UseCount, use);
    }
    GameEvents::RaisePlayerAlived();
    Begin(20);
    EXPECT_EQ(Manager->Buffer().UseCount, 0);
    // A new plan holds just its first sub-attack; the worn-out one would show all of its own.
    EXPECT_EQ(Planned().size(), 1u);
}

TEST_F(AttackTest, ABadStoredPlanGivesAFreshAttack)
{
    // One past Dragon4, which is stored as 19. A single bad type discards the whole plan, so the
    // valid giant doesn't come either.
    StorePlan(1, 1, {Giant1, EnemyType(20)});
    Begin(1);
    EXPECT_EQ(PlayToTheEnd().front().Type, Soldier1);

    // The unknown spawner comes to light only when the attack begins, unlike the broken text
    // below, which is reported as soon as the manager is built.
    StorePlan(1, 777, {Giant1});
    Begin(1);
    EXPECT_EQ(Logs.Take(LogType::Error, "Can not find spawner."), 1);
    EXPECT_EQ(PlayToTheEnd().front().Type, Soldier1);

    Prefs::SetString(AttackManager::BufferKey, "<Root><AttackNumber V=\"1\"/><SubAtt");
    Rebuild();
    EXPECT_EQ(Logs.Take(LogType::Error, "stored attack plan"), 1);
    Begin(1);
    // A failed load must not keep the manager from listening: the end of the game still stops the
    // attack before anyone arrives.
    GameEvents::RaiseGameEnded();
    RunSeconds(3);
    EXPECT_EQ(ActorManager::EnemyAliveCount(), 0) << "It still hears the game's events";
}

TEST_F(AttackTest, ThePlanKeepsItsStoredForm)
{
    AttackBuffer plan;
    // Names and spellings such as "Lenght" are the stored form itself and must stay as they are.
    // The no-data marker stands for an entry with default values, so it loads as a sub-attack
    // without enemies.
    IO::SaveUtil::LoadFromXmlContent(plan, R"(<Root><UseCount V="3"/><AttackNumber V="7"/><SubAttacks Lenght="2">
        <___NoData___/>
        <I1><Enemies Lenght="2"><E0 V="19"/><E1 V="4"/></Enemies><DifficultyProgress V="90"/><SpawnerId V="5"/>
            <ReinforceDifficulty V="12"/><Id V="3"/></I1></SubAttacks></Root>)");
    AttackBuffer copy;
    // The plan goes from XML through the binary form, so one set of checks covers both.
    IO::SaveUtil::LoadFromBinaryContent(IO::SaveUtil::SaveToBinaryContent(plan), copy);

    ASSERT_EQ(copy.SubAttacks->size(), 2u);
    const auto& entry = copy.SubAttacks->back();
    EXPECT_EQ((std::vector<int>{copy.AttackNumber, copy.UseCount, entry.Id, entry.SpawnerId, entry.ReinforceDifficulty,
                                entry.DifficultyProgress}),
              (std::vector{7, 3, 3, 5, 12, 90}));
    EXPECT_EQ(*entry.Enemies, (std::vector{Dragon4, Archer1}));
    EXPECT_TRUE(copy.SubAttacks->front().Enemies->empty());
    EXPECT_FALSE(copy.IsDirty());
    // Untracked gives access without marking a change, yet the plan must still find out that it
    // differs from what was loaded.
    copy.SubAttacks.Untracked().back().Id = 4;
    EXPECT_TRUE(copy.IsDirty());
}

TEST_F(AttackTest, WhenEveryRoadIsCrowdedTheLeastCrowdedIsTaken)
{
    // So low a limit that one enemy already crowds a road. West gets one and the others two, which
    // makes West the least crowded.
    Database().MaxPolygon = 1;
    for (AttackDirection* road : Scenes::FindAll<AttackDirection>())
        for (int i = road->GetObject().Name == "West" ? 1 : 2; i > 0; --i)
            SpawnMortal().Direction = road;
    RunFrames();
    Vector3 from;
    GameEvents::SpawnerBegin.Add([&](Vector3 position) { from = position; });
    Begin(60);
    // West's spawners lie on this side.
    EXPECT_LT(from.x, -40);
}

TEST_F(AttackTest, AFeedAskedForMoreRepeatsItsListWithoutGiants)
{
    auto& feed = *Scenes::FindFirst<AISpawnerFeed>();
    SubAttackData subAttack;
    subAttack.Enemies = {Giant1, Hyena2, Dragon3};
    feed.SetData(subAttack);
    // The first three come as listed. After that Hyena2 alone repeats: Dragon3 is passed over as
    // well as Giant1.
    for (const char* expected : {"Giant1", "Hyena2", "Dragon3", "Hyena2", "Hyena2"})
        EXPECT_EQ(feed.GetNext()->Template->Name(), expected);
}

TEST_F(AttackTest, SubAttacksKeepToTheirBudgetTheirClassesAndTheSizeOfADragonsCompany)
{
    int withDragons = 0;
    for (int attack = 1; attack <= 150; ++attack) {
        // The questions about the introduced enemy below take no attack number, so the profile has
        // to hold it.
        Profile().AttackNumber = attack;
        const int difficulty = Database().GetAttackDifficulty(attack);
        const int budget = Database().GetBallanceDifficulty(attack);
        for (int draw = 0; draw < 10; ++draw) {
            const std::vector<EnemyType> list = AttackManager::CreateSubAttack(budget, difficulty).Enemies;
            // The last enemy may overshoot the budget, but none is added once it is reached. With
            // a budget of 10 and a cost of 4 the list ends at 12, and without its last enemy it
            // stands at 8.
            const auto allButLast = std::span(list).first(list.size() - 1);
            ASSERT_LT(Database().CalcDifficulty(allButLast), budget);

            std::map<EnemyClass, std::set<EnemyType>> types;
            for (EnemyType type : list) {
                // A count of 1 shows that the type is available at this difficulty and is not
                // listed twice.
                ASSERT_EQ(CountOf(Database().GetAvailableEnemies(difficulty), type), 1);
                // Soldier1 is left out, as it may accompany another type of its own class.
                if (type != Soldier1)
                    types[EnemyClassEntity::GetClass(type)].insert(type);
            }
            for (const auto& [enemyClass, ofClass] : types)
                ASSERT_EQ(ofClass.size(), 1u);

            if (Database().IsEnemyIntroducedInThisAttack()) {
                ASSERT_EQ(EnemyClassEntity::GetClass(list.front()),
                          EnemyClassEntity::GetClass(Database().GetIntroducedEnemyInThisAttack()));
            }
            if (list.front() == Dragon3 || list.front() == Dragon4) {
                ++withDragons;
                ASSERT_LE(list.size(), 4u);
            }
        }
    }
    // Without a single dragon in the 1500 draws, the limit on their company would have passed
    // untested.
    EXPECT_GT(withDragons, 0);
}

TEST_F(AttackTest, SoldiersFillAnyBudgetEvenWhenTheyCostNothing)
{
    const int difficulty = Database().GetAttackDifficulty(1);
    EXPECT_EQ(CountOf(SubAttackComposer::Compose(50 * Database().GetEnemy(Soldier1).Difficulty, difficulty), Soldier1),
              50);
    // Costs of zero would never add up to the budget, so a free soldier must count as 1 for the
    // list to end, here after 30.
    Database().GetEnemy(Soldier1).Difficulty = 0;
    EXPECT_EQ(SubAttackComposer::Compose(30, difficulty).size(), 30u);
}

TEST_F(AttackTest, LargerMixesOfClassesAreLikelier)
{
    std::array<int, 4> drawn{};
    // at() throws if a count above 3 is drawn.
    for (int i = 0; i < 9000; ++i)
        ++drawn.at(size_t(SubAttackComposer::GetClassCount(3)));
    // The chances stand as 1 : 3 : 5, which gives 1000, 3000 and 5000 of 9000 draws. The
    // tolerances exceed four standard deviations, so chance alone hardly ever fails them.
    EXPECT_NEAR(drawn[1], 1000, 150);
    EXPECT_NEAR(drawn[2], 3000, 200);
    EXPECT_NEAR(drawn[3], 5000, 200);
}

using ActorManagerTest = GameTest;

TEST_F(ActorManagerTest, TheMainPlayerIsTheOneWithTheIdForAsLongAsItExists)
{
    const auto& other = SpawnMortal<Defender>();
    auto& player = SpawnMortal<Defender>();
    player.GetTransform().SetPosition({1, 2, 3});
    RunFrames();
    EXPECT_FALSE(ActorManager::MainActor());

    ActorManager::SetMainPlayerId(other.Id);
    EXPECT_EQ(ActorManager::MainActor(), &other);
    ActorManager::SetMainPlayerId(player.Id);
    // Setting the id alone does not move the target. It follows once MainActor has looked the
    // player up, so the order of these three checks matters.
    EXPECT_EQ(ActorManager::EnemyTarget(), Vector3(0));
    EXPECT_EQ(ActorManager::MainActor(), &player);
    EXPECT_EQ(ActorManager::EnemyTarget(), Vector3(1, 2, 3));

    player.DestroySelf();
    RunFrames();
    EXPECT_FALSE(ActorManager::MainActor());
    EXPECT_EQ(ActorManager::Players().size(), 1u);
}

TEST_F(ActorManagerTest, TheOldestBodiesGoFirstAndASingleOneStays)
{
    const std::array<Ref<Dummy>, 4> enemies{SpawnMortal(), SpawnMortal(), SpawnMortal(), SpawnMortal()};
    // Frames run before each kill, so the deaths are apart in time: 2 is the oldest body, then 0,
    // then 1.
    for (size_t victim : {2, 0, 1}) {
        RunFrames();
        Kill(*enemies[victim]);
    }
    // Asked many times, as a single random pick could miss a dead enemy by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ActorManager::GetRandomAliveEnemy(), enemies[3].Get());

    ActorManager::DestroyDeadBodies(1);
    RunFrames();
    ActorManager::DestroyAllDeadBodies();
    RunFrames();
    // The two oldest bodies, 2 and 0, are gone. Body 1 was the only one left and stays, even
    // though all were asked to go; 3 is still alive.
    EXPECT_TRUE(!enemies[0] && enemies[1] && !enemies[2] && enemies[3]);

    ActorManager::KillAllEnemies(false);
    EXPECT_FALSE(ActorManager::GetRandomAliveEnemy());
    ActorManager::Clear();
    EXPECT_TRUE(ActorManager::Enemies().empty());
}

}  // namespace
}  // namespace Thalor::Game
