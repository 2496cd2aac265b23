/*
 * Tests the Database that keeps currencies, items, upgrades and timed tasks, with much of it run
 * through restarts and simulated time. The fixture starts each test with 100 coins and a Sword
 * that has one upgrade, Edge. ComeBackAfter saves a snapshot, restarts at a later time and opens
 * the database again from that snapshot. Expected coin counts follow from 100 and the price Ten,
 * which a task charges for each repetition.
 */
#include "framework/core/time/UniversalTime.h"
#include "framework/io/SaveUtil.h"
#include "framework/managers/economy/Database.h"
#include "support/EngineTest.h"

namespace Thalor::Framework::Managers {
namespace {

class Economy : public EngineTest {
protected:
    // Arrows has no item in the scene tree, so its count is kept in the database by id alone.
    static constexpr int Sword = 1, Arrows = 2, Edge = 3;
    const Price Ten{10, CurrencyType::Coin};

    Economy()
    {
        Open("");
        Db->SetCurrencyCount(CurrencyType::Coin, 100);
    }

    void Open(std::string_view snapshot)
    {
        // The clock is set before the snapshot is loaded, so time that passed while away can be
        // counted for the tasks in it.
        Spawn<UniversalTime>().Sync(Calendar::UtcNow());
        SceneObject::Create("Database", [&](SceneObject& root) {
            Db = &root.Add<Database>();
            SceneObject& sword = root.AddChild("Sword");
            sword.Add<Entity>().Id = Sword;
            auto& edge = sword.AddChild("Edge").Add<EntityUpgrade>();
            edge.Id = Edge;
            // Two levels make 2 the highest value CurrentLevel can reach.
            edge.Levels.resize(2);
        });
        Db->Load(snapshot);
        RunFrames();
    }

    // The snapshot must be taken before the restart, as Open then puts a new Database into Db.
    // Items and tasks fetched earlier belong to the old one and have to be looked up again.
    void ComeBackAfter(double seconds)
    {
        const std::string snapshot = Db->Save();
        RestartLater(TimeSpan::FromSeconds(seconds));
        Open(snapshot);
    }

    // Each repetition takes interval seconds, adds one arrow and costs Ten.
    std::shared_ptr<Task> OrderArrows(int count, float interval, TaskPriceMode mode = TaskPriceMode::BuyAtBegin)
    {
        return Db->CreateTask("Fletching", Arrows, count, TaskAction::AddEntity, 1, mode, Ten, interval);
    }

    uint32_t Coins() const { return Db->GetCurrencyCount(CurrencyType::Coin); }
    // Looked up anew on each call, so it also works after ComeBackAfter. The name is found
    // although its case differs from "Sword".
    EntityUpgrade& SwordEdge() const { return *Db->GetEntity("sword")->GetUpgrade(Edge); }

    Ref<Database> Db;
};

TEST_F(Economy, APurchaseAnUpgradeAndATaskSurviveRestartsAndALongAbsence)
{
    ASSERT_TRUE(Db->Buy(*Db->GetEntity(Sword), Ten));
    ASSERT_TRUE(Db->Upgrade(SwordEdge(), Ten));
    ASSERT_TRUE(OrderArrows(3, 3600));

    ComeBackAfter(5400);
    // Just over a second, so that at least one whole-second tick falls inside.
    RunSeconds(1.1);
    EXPECT_TRUE(Db->IsBought(Sword));
    EXPECT_EQ(SwordEdge().CurrentLevel(), 1);
    EXPECT_EQ(Db->GetEntityCount(Arrows), 1);
    // 5400 of the 10800 seconds have passed: one arrow is done, and the time left covers all
    // remaining repetitions, not just the current one.
    EXPECT_NEAR(Db->GetTasksById(Arrows).at(0)->TimeLeftToComplete(), 5400, 3);

    ComeBackAfter(400 * 86400.0);
    RunSeconds(1.1);
    EXPECT_EQ(Db->GetEntityCount(Arrows), 3);
    EXPECT_TRUE(Db->GetTasksById(Arrows).empty());
    // 100 less 10 for the sword, 10 for the upgrade and 30 for three arrows, paid once in spite of
    // two restarts.
    EXPECT_EQ(Coins(), 50u);
}

TEST_F(Economy, WithTooLittleMoneyNothingChanges)
{
    const std::string before = Db->Save();
    // One coin more than there is.
    const Price dear{101, CurrencyType::Coin};
    EXPECT_FALSE(Db->Buy(*Db->GetEntity(Sword), dear));
    EXPECT_FALSE(Db->Upgrade(SwordEdge(), dear));
    EXPECT_FALSE(Db->AddEntity(Arrows, Ten, 11));
    // 2^30 times 4 is 2^32, which is 0 in 32 bits. The total has to be worked out in a wider type,
    // or this would pass as free.
    EXPECT_FALSE(Db->Buy(Price(1 << 30, CurrencyType::Coin), 4));
    EXPECT_FALSE(OrderArrows(11, 1));
    EXPECT_FALSE(Db->IsChanged());
    EXPECT_EQ(Db->Save(), before);
}

TEST_F(Economy, AmountsStopAtZeroAndAtTheirCap)
{
    // 2^40 is beyond the 32-bit count, so the amount stops at the largest value instead of
    // wrapping round.
    Db->AddCurrency(CurrencyType::Coin, int64_t(1) << 40);
    EXPECT_EQ(Coins(), UINT32_MAX);
    Db->AddCurrency(CurrencyType::Coin, -(int64_t(1) << 40));
    EXPECT_EQ(Coins(), 0u);
    Db->SetMaxCurrencyLimit(CurrencyType::Coin, 5);
    // The sale pays 10 into an empty purse, and the limit of 5 holds.
    Db->Sell(Ten, 1);
    EXPECT_EQ(Coins(), 5u);
}

TEST_F(Economy, CancellingRunsWhatIsDueAndRefundsTheRest)
{
    OrderArrows(5, 100);
    ComeBackAfter(250);
    Db->CancelTask(Db->GetTasksById(Arrows).at(0));
    EXPECT_EQ(Db->GetEntityCount(Arrows), 2);
    // 250 seconds make two arrows due. Five were paid for, 50 coins, and the three not made bring
    // back 30.
    EXPECT_EQ(Coins(), 80u);
}

TEST_F(Economy, HandlersMayCancelAndCreateTasksInsideATick)
{
    const auto first = OrderArrows(1, 1, TaskPriceMode::BuyAtFinish);
    const auto second = OrderArrows(2, 500);
    int completions = 0;
    // The handler runs while the database is going through its tasks, and both calls change that
    // set. Nothing may be run twice or skipped because of it.
    first->Complete.Add([&] {
        ++completions;
        Db->CancelTask(second);
        OrderArrows(1, 500)->FinishNow();
    });
    RunSeconds(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Db->GetEntityCount(Arrows), 2);
    // The first task pays 10 at its end, the second gets its 20 back, and the third costs 10.
    EXPECT_EQ(Coins(), 80u);
}

TEST_F(Economy, ATaskCompletesAtTheFirstWholeSecondTickAfterItIsDueAndBeforeTheDatabaseHears)
{
    // Starts well past a whole second, so that ten seconds later and the next whole-second tick
    // are clearly different moments.
    RunUntil([] { return Time::Now() - std::floor(Time::Now()) > 0.2; });
    const double created = Time::Now();
    const auto task = OrderArrows(0, 10, TaskPriceMode::BuyAtFinish);
    // A count of 0 is raised to 1, and in the next check an interval of 0.05 is raised to 0.1.
    EXPECT_EQ(task->RepeatCount(), 1);
    EXPECT_FLOAT_EQ(OrderArrows(1, 0.05f)->Duration(), 0.1f);

    std::vector<std::string> heard;
    double completedAt = 0;
    task->Complete.Add([&] {
        heard.push_back("task");
        completedAt = Time::Now();
    });
    Db->TasksCompleted.Add([&](Database&, const TasksCompleteEventArgs& args) {
        // The arrow task made above completes too and reports here, so only a report that holds
        // this task is noted.
        if (std::ranges::find(args.Tasks, task) != args.Tasks.end())
            heard.push_back("database");
    });
    RunUntil([&] { return !heard.empty(); }, 12);
    EXPECT_EQ(heard, (std::vector<std::string>{"task", "database"}));
    EXPECT_GE(completedAt, created + 10);
    EXPECT_NEAR(completedAt, std::ceil(created + 10), 2 * FrameTime);
    EXPECT_FALSE(Db->GetTaskById(Arrows, ""));
}

TEST_F(Economy, ShorteningATaskMovesItsRepetitionsSoonerAndOnlyAReducibleOne)
{
    Db->SetCurrencyCount(CurrencyType::Coin, 1000);
    const auto upgrade =
        Db->CreateTask("Up", Sword, 1, TaskAction::AddEntity, 1, TaskPriceMode::BuyAtBegin, Ten, 600, "Upgrade", true);
    const auto repair =
        Db->CreateTask("Fix", Sword, 3, TaskAction::AddEntity, 1, TaskPriceMode::BuyAtBegin, Ten, 60, "Repair", false);
    // Both tasks are for Sword, and the tag tells them apart.
    EXPECT_EQ(Db->GetTaskById(Sword, "Repair"), repair);
    EXPECT_EQ(Db->GetTaskById(Sword, "Upgrade"), upgrade);
    EXPECT_FALSE(Db->GetTaskById(Sword, "Chest"));
    // The last argument of CreateTask was false for this one, so it may not be shortened.
    EXPECT_THROW(repair->Reduce(0.5f), std::logic_error);
    EXPECT_THROW(repair->AddRepeatCount(0), std::out_of_range);
    EXPECT_THROW(repair->RemoveRepeatCount(0), std::out_of_range);

    RunSeconds(30);
    // Progress is counted over all three repetitions: 30 of 180 seconds.
    EXPECT_NEAR(repair->TotalProgress(), 30.0 / 180, 0.01);
    upgrade->Reduce(0.5f);
    EXPECT_FLOAT_EQ(upgrade->Duration(), 300);
    // Five are asked for but three are left, and the result is the number really removed. The next
    // call puts three back, so the task must still accept them.
    EXPECT_EQ(repair->RemoveRepeatCount(5), 3);
    repair->AddRepeatCount(3);
    repair->FinishNow();
    EXPECT_NEAR(repair->Duration(), 30 - 3 * 0.01, 0.05);
    RunSeconds(1.1);
    EXPECT_EQ(Db->GetEntityCount(Sword), 3);
    EXPECT_TRUE(repair->IsCompleted());
    // The finished task is no longer found, while the shortened one has time left and stays.
    EXPECT_EQ(Db->GetTasksByTag("Repair").size(), 0u);
    EXPECT_EQ(Db->GetTasksByName("Up"), TaskList{upgrade});
}

TEST_F(Economy, TheItemTreeFindsItsNodesAndKeepsCountsAndLevelsInRange)
{
    Ref<Entity> armoury, bow;
    SceneObject::Create("Armoury", [&](SceneObject& root) {
        armoury = &root.Add<Entity>();
        armoury->Id = 20;
        SceneObject& shoots = root.AddChild("Shoots");
        shoots.Add<Entity>().Id = 11;
        shoots.Add<EntityUpgrade>().Id = 12;
        // Differs from its sibling only in case. The lookup below ignores case and returns the
        // first one, 11.
        root.AddChild("SHOOTS").Add<Entity>().Id = 13;
        SceneObject& racks = root.AddChild("Racks");
        racks.Add<Entity>().Id = 14;
        bow = &racks.AddChild("Bow").Add<Entity>();
        bow->Id = 15;
    });
    EXPECT_EQ(bow->Count(), 0);
    // Given to the top item only, yet it reaches the upgrade and the bow two levels down, as the
    // checks below show.
    armoury->SetDatabase(*Db);

    EXPECT_EQ(armoury->GetEntity("shoots")->Id, 11);
    EXPECT_EQ(armoury->GetUpgrade("shoots")->GetDatabase().Get(), Db.Get());
    EXPECT_EQ(armoury->GetEntityInChildren(15), bow.Get());
    // The search covers what lies below the item and not the item itself, whose id is 20.
    EXPECT_EQ(armoury->GetEntityInChildren(20), nullptr);
    EXPECT_EQ(DbItem::GetPath(bow.Get()), "Armoury/Racks/Bow");
    EXPECT_EQ(DbItem::GetPath(&SwordEdge()), "Database/Sword/Edge");

    bow->SetCount(4);
    EXPECT_EQ(Db->GetEntityCount(15), 4);
    // A negative count becomes 0 instead of being refused; SetEntityCount on the database throws
    // for one.
    bow->SetCount(-5);
    EXPECT_EQ(bow->Count(), 0);

    // Levels are held between 0 and the number of levels, so 99 becomes 2 and -1 becomes 0.
    SwordEdge().SetCurrentLevel(99);
    EXPECT_EQ(SwordEdge().CurrentLevel(), 2);
    EXPECT_FALSE(SwordEdge().CanLevelUp());
    EXPECT_THROW(SwordEdge().NextLevel(), std::logic_error);
    SwordEdge().SetCurrentLevel(-1);
    EXPECT_EQ(SwordEdge().CurrentLevel(), 0);
}

TEST_F(Economy, TheSnapshotKeepsTheLayoutThatSavedProfilesCarry)
{
    Db->Buy(Sword);
    Db->Unlock(Edge);
    Db->SetEntityCount(Arrows, 7);
    SwordEdge().SetCurrentLevel(1);
    // Element names, their order and the spelling of Lenght are all part of what stored profiles
    // contain, so a change here means old ones no longer match. The ids and numbers are those set
    // above: Sword 1, Edge 3 at level 1, and 7 for id 2. The 100 coins come from the fixture.
    const std::string stored =
        R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?><Root >)"
        R"(<Bt Lenght="1" ><E0 V="1" /></Bt ><Uls Lenght="1" ><E0 V="3" /></Uls >)"
        R"(<Ups Lenght="1" ><I0 ><Id V="3" /><LvL V="1" /></I0 ></Ups >)"
        R"(<Cus Lenght="1" ><I0 ><Tp V="0" /><Ct V="100" /></I0 ></Cus >)"
        R"(<Ens Lenght="1" ><I0 ><Ed V="2" /><Co V="7" /></I0 ></Ens ><Ts Lenght="0" /></Root >)";
    EXPECT_EQ(Db->Save(), stored);

    // Clears everything first, so that what is found after the next load came from the text alone.
    Db->Load("");
    EXPECT_FALSE(Db->IsBought(Sword));
    Db->Load(stored);
    EXPECT_FALSE(Db->IsChanged());
    EXPECT_EQ(Db->Save(), stored);
}

TEST_F(Economy, MisuseIsRefusedBeforeAnyPayment)
{
    // Gives the message of the logic_error, or "nothing" when the call goes through, so a misuse
    // that is accepted fails the comparison.
    const auto refusal = [](const auto& misuse) {
        try {
            misuse();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    ASSERT_TRUE(Db->Buy(*Db->GetEntity(Sword), Ten));
    EXPECT_EQ(refusal([&] { Db->Buy(*Db->GetEntity(Sword), Ten); }), "entity already bought");
    EXPECT_EQ(refusal([&] { Db->Buy(Price(5, CurrencyType::Coin), 0); }), "count must be greater than zero");
    // Both arguments are wrong here, and the price is checked before the count.
    EXPECT_EQ(refusal([&] { Db->Buy(Price(-5, CurrencyType::Coin), 0); }), "price count must be non negative");
    EXPECT_EQ(refusal([&] { Db->SetEntityCount(Arrows, -1); }), "count must be non negative");
    Db->Sell(*Db->GetEntity(Sword), Ten);
    EXPECT_EQ(refusal([&] { Db->Sell(*Db->GetEntity(Sword), Ten); }), "entity is not bought before");
    // Ten paid for the sword and ten received for it; the refused calls moved no coins.
    EXPECT_EQ(Coins(), 100u);
}

TEST(Price, ReadsItsTwoFieldsByNameAndLeavesAMissingOneEmpty)
{
    Price price = Price::CreatePrice();
    // The text names no currency type, and the price ends up with Coin. Note matches no field and
    // is passed over.
    IO::SaveUtil::LoadFromXmlContent(price, R"(<Root><Note V="x"/><Count V="7"/></Root>)");
    EXPECT_EQ(price, Price(7, CurrencyType::Coin));
    Price copy;
    IO::SaveUtil::LoadFromBinaryContent(IO::SaveUtil::SaveToBinaryContent(Price(3, CurrencyType::Diamond)), copy);
    EXPECT_EQ(copy, Price(3, CurrencyType::Diamond));
}

TEST_F(Economy, MergingKeepsTheBestOfBothAndRubbishLoadsAsEmpty)
{
    Db->Buy(Sword);
    const std::string old = Db->Save();
    // Text that cannot be parsed does not throw: one line is logged and the database is left
    // empty, without the coins it had.
    Db->Load("<Root");
    EXPECT_EQ(Logs.Take(LogType::Log), 1);
    EXPECT_EQ(Coins(), 0u);

    Db->SetEntityCount(Arrows, 7);
    Db->SetCurrencyCount(CurrencyType::Coin, 30);
    // The old snapshot has the sword and 100 coins, the current state 7 arrows and 30 coins. The
    // larger amount of each is kept, so the coins are 100 and not the sum of 130.
    Db->Merge(old);
    EXPECT_TRUE(Db->IsBought(Sword));
    EXPECT_EQ(Db->GetEntityCount(Arrows), 7);
    EXPECT_EQ(Coins(), 100u);
}

}  // namespace
}  // namespace Thalor::Framework::Managers
