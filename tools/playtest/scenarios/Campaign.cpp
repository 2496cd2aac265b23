#include "game/battle/WaveManager.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "game/enemies/EnemyController.h"
#include "game/menus/shop/EquipmentItem.h"
#include "game/menus/showroom/MenuWeaponManager.h"
#include "playtest/Gunner.h"
#include "playtest/Journey.h"
#include "playtest/Quartermaster.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

#include <numeric>
#include <set>

namespace Thalor::Playtest {
namespace {

using namespace Game;

/// What a campaign has come across, and when. A wave is the one being played, or, in the menu, the one waiting.
class Logbook : public Object {
public:
    static constexpr float Range = Skill{}.Range;  ///< Metres from the post at which an enemy is within reach.

    std::map<EnemyType, int> MetOnWave;
    std::map<std::string, int> BoughtOnWave;
    /// The waves on which something was met or bought for the first time.
    std::set<int> NoveltyWaves;
    double LongestWaitForEnemy = 0;  ///< Seconds from the start of an attack to the first enemy within reach.
    int WorstWaitWave = 0;

    void Watch(Driver& driver)
    {
        driver.FrameEnded.Add(this, &Logbook::LookRound);
        GameEvents::AttackBegin.Add(this, [this](int) {
            m_AttackBeganAt = Time::RealNow();
            m_IsWaitingForEnemy = true;
        });
    }

    void Bought(std::string name)
    {
        const int wave = GameDatabase::Instance()->WaveNumber();
        if (BoughtOnWave.emplace(name, wave).second)
            fmt::print(stderr, "wave {:2}: bought {}\n", wave, name);
        NoveltyWaves.insert(wave);
    }

private:
    void LookRound()
    {
        const int wave = GameDatabase::Instance()->WaveNumber();
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            const auto* enemy = dynamic_cast<const EnemyController*>(actor.Get());
            if (enemy && MetOnWave.emplace(enemy->EnemyType, wave).second) {
                fmt::print(stderr, "wave {:2}: met {}\n", wave, NameOf(enemy->EnemyType));
                NoveltyWaves.insert(wave);
            }
            const Vector3 place = actor->GetTransform().Position();
            if (m_IsWaitingForEnemy && glm::length(Vector2(place.x, place.z)) <= Range) {
                m_IsWaitingForEnemy = false;
                if (const double wait = Time::RealNow() - m_AttackBeganAt; wait > LongestWaitForEnemy) {
                    LongestWaitForEnemy = wait;
                    WorstWaitWave = wave;
                }
            }
        }
    }

    double m_AttackBeganAt = 0;
    bool m_IsWaitingForEnemy = false;
};

/// Spends between battles as a player who wants the next gun would: mends what is badly worn, buys the next weapon as
/// soon as level and purse allow, and puts what is left over into the items, keeping back what the next gun costs.
class Shopper {
public:
    Shopper(Driver& driver, Logbook& logbook) : m_Driver(driver), m_Logbook(logbook) {}

    /// Ends with the weapon to fight with on the stand.
    void Visit()
    {
        m_Driver.WaitUntil("the showroom's weapon", [] { return MenuWeaponManager::SelectedWeapon() != nullptr; });
        RepairWorn();
        BuyNext();
        UpgradeItems();
        Choose(ReadyWeapon());
    }

private:
    static constexpr float WornOut = 0.5f;      ///< A weapon this worn is mended before the battle.
    static constexpr double LongestWait = 120;  ///< Seconds; a longer repair is fought through with another weapon.
    static constexpr uint32_t Cushion = 400;    ///< Coins kept back for a revive.
    static constexpr int64_t Foresight = 2;     ///< Levels ahead at which the next gun is saved for.

    static GameDatabase& Database() { return *GameDatabase::Instance(); }
    static uint32_t Coins() { return Database().GetCurrencyCount(CurrencyType::Coin); }
    static int64_t Level() { return SaveGame::MyInstance()->XpToLevel(); }

    static std::vector<WeaponEntity*> Owned()
    {
        std::vector<WeaponEntity*> owned;
        for (const Ref<WeaponEntity>& weapon : Database().Weapons())
            if (Database().IsWeaponBought(*weapon))
                owned.push_back(weapon.Get());
        std::ranges::sort(owned, std::greater{}, &WeaponEntity::Id);
        return owned;
    }

    static WeaponEntity* NextToBuy()
    {
        for (const Ref<WeaponEntity>& weapon : Database().Weapons())
            if (!Database().IsWeaponBought(*weapon))
                return weapon.Get();
        return nullptr;
    }

    static bool IsUsable(const WeaponEntity& weapon) { return !weapon.IsRepairing() && !weapon.IsFullyDamaged(); }

    static uint32_t RepairPrice(const WeaponEntity& weapon)
    {
        const int price = weapon.RepairPrice.Count;
        return uint32_t(std::min(int(std::ceil(weapon.DamagePercent() * float(price))), price));
    }

    /// What must stay in the purse after a purchase that is not the next gun.
    static uint32_t Reserve()
    {
        const WeaponEntity* next = NextToBuy();
        const bool isNear = next && Level() + Foresight >= next->UnlockLevel;
        return Cushion + (isNear ? uint32_t(next->BuyPrice.Count) : 0);
    }

    void RepairWorn()
    {
        for (WeaponEntity* weapon : Owned()) {
            const bool isUnusable = weapon == Owned().back() && !IsUsable(*weapon);
            const bool isWorn = weapon->DamagePercent() >= WornOut || isUnusable;
            if (!isWorn || weapon->IsRepairing() || Coins() < RepairPrice(*weapon))
                continue;
            Choose(*weapon);
            m_Driver.Click("Condition/Repair");
            Confirm();
            Expect(weapon->IsRepairing(), fmt::format("a repair of the {}", weapon->GetObject().Name));
            fmt::print(stderr, "wave {:2}: repairing the {} for {} coins\n", Database().WaveNumber(),
                       weapon->GetObject().Name, RepairPrice(*weapon));
            // The best gun comes first; the others can wait for another visit.
            return;
        }
    }

    void BuyNext()
    {
        WeaponEntity* next = NextToBuy();
        if (!next || Level() < next->UnlockLevel || Coins() < uint32_t(next->BuyPrice.Count))
            return;
        Choose(*next);
        m_Driver.Click("BuyWeapon");
        Confirm();
        Expect(Database().IsWeaponBought(*next), fmt::format("to own the {}", next->GetObject().Name));
        m_Logbook.Bought(next->GetObject().Name);
    }

    void UpgradeItems()
    {
        m_Driver.Click("Equipment");
        m_Driver.WaitUntil("the items", [] { return Driver::CanClick("EquipmentPage/Back"); });
        for (EquipmentItem* item : Scenes::FindAll<EquipmentItem>()) {
            const std::string& name = item->GetObject().Name;
            const std::string button = name + "/Upgrade";
            if (!Driver::CanClick(button))
                continue;
            const Price price = item->UpgradePrice();
            if (price.Currency != CurrencyType::Coin || Coins() < uint32_t(price.Count) + Reserve())
                continue;
            const int level = Database().Find<EquipmentItemEntity>(item->ItemId)->Upgrade().CurrentLevel() + 1;
            m_Driver.Click(button);
            Confirm();
            m_Logbook.Bought(fmt::format("{} {}", name, level + 1));
        }
        m_Driver.Click("EquipmentPage/Back");
        m_Driver.WaitUntil("the showroom", [] { return Driver::CanClick("Battle"); });
    }

    /// The best weapon that can go into battle now, waiting for a short repair rather than taking a weaker one.
    WeaponEntity& ReadyWeapon()
    {
        const std::vector<WeaponEntity*> owned = Owned();
        for (WeaponEntity* weapon : owned) {
            if (IsUsable(*weapon))
                return *weapon;
            if (const auto task = weapon->GetRepairTask(); task && task->TimeLeftToComplete() <= LongestWait)
                return WaitOut(*weapon);
        }
        // Whatever happens, the last resort is the free gun, whose repair costs nothing.
        const auto soonest = std::ranges::min_element(owned, {}, [](const WeaponEntity* weapon) {
            const auto task = weapon->GetRepairTask();
            return task ? task->TimeLeftToComplete() : std::numeric_limits<float>::max();
        });
        Expect(soonest != owned.end() && (*soonest)->IsRepairing(), "a weapon that can be mended");
        return WaitOut(**soonest);
    }

    WeaponEntity& WaitOut(WeaponEntity& weapon)
    {
        const float wait = weapon.GetRepairTask()->TimeLeftToComplete();
        fmt::print(stderr, "wave {:2}: waiting {:.0f} s for the {}\n", Database().WaveNumber(), wait,
                   weapon.GetObject().Name);
        m_Driver.WaitUntil(
            "the repair to end", [&weapon] { return !weapon.IsRepairing(); }, wait + 5);
        // A mended weapon may still have been worn out by the shots fired since the repair began.
        if (weapon.IsFullyDamaged()) {
            RepairWorn();
            return ReadyWeapon();
        }
        return weapon;
    }

    void Choose(const WeaponEntity& wanted)
    {
        for (int swaps = 0; MenuWeaponManager::SelectedWeapon() != &wanted; ++swaps) {
            Expect(swaps < 2 * Database().WeaponCount(), fmt::format("the {} on the stand", wanted.GetObject().Name));
            m_Driver.Click(MenuWeaponManager::SelectedWeapon()->Id < wanted.Id ? "NextWeapon" : "PreviousWeapon");
            m_Driver.WaitUntil("the swap to end", [] {
                return !MenuWeaponManager::IsChangingWeapon() && MenuWeaponManager::SelectedWeapon();
            });
            m_Driver.Wait(1);
        }
    }

    /// A price of nothing is taken without a question.
    void Confirm()
    {
        constexpr double Glance = 1;
        m_Driver.Wait(Glance);
        if (Driver::CanClick("Cost/Yes"))
            m_Driver.Click("Cost/Yes");
        m_Driver.Wait(Glance);
    }

    Driver& m_Driver;
    Logbook& m_Logbook;
};

class Campaign : public Scenario {
    std::vector<Option> Options() override { return {{"--waves", "How many waves to win", &m_Waves}}; }

    void Play(Driver& driver, Report& report) override
    {
        constexpr int EasyWaves = 3;
        const GameDatabase& database = *GameDatabase::Instance();
        Logbook logbook;
        logbook.Watch(driver);
        Shopper shopper(driver, logbook);
        std::map<int, int> attempts;
        std::map<int, int> revives;

        StartUp(driver);
        logbook.Bought(database.Weapons().front()->GetObject().Name);
        while (database.WaveNumber() <= m_Waves) {
            const int wave = database.WaveNumber();
            Expect(++attempts[wave] <= MostAttempts, fmt::format("wave {} to be won in {} tries", wave, MostAttempts));
            shopper.Visit();
            EnterBattle(driver);
            const int revivesBefore = report.Revives;
            const bool won = PlayBattle(driver);
            revives[wave] += report.Revives - revivesBefore;
            fmt::print(stderr, "wave {:2}: {} ({} coins, level {})\n", wave, won ? "won" : "lost",
                       database.GetCurrencyCount(CurrencyType::Coin), SaveGame::MyInstance()->XpToLevel());
            LeaveResults(driver);
        }

        report.Extras["enemy_types_met"] = std::ssize(logbook.MetOnWave);
        report.Extras["weapons_owned"] = std::ranges::count_if(
            database.Weapons(), [&](const Ref<WeaponEntity>& weapon) { return database.IsWeaponBought(*weapon); });
        report.Extras["longest_wait_for_enemy_s"] = std::lround(std::ceil(logbook.LongestWaitForEnemy));
        report.Extras["losses"] = std::accumulate(attempts.begin(), attempts.end(), 0,
                                                  [](int sum, const auto& wave) { return sum + wave.second - 1; });

        for (int wave = 1; wave <= std::min(m_Waves, EasyWaves); ++wave)
            Expect(attempts[wave] == 1 && revives[wave] == 0, fmt::format("wave {} won at once, unaided", wave));
        Expect(logbook.LongestWaitForEnemy <= LongestLull,
               fmt::format("an enemy within reach {} s after the start of an attack (wave {})", LongestLull,
                           logbook.WorstWaitWave));
        for (int wave = 1; wave < m_Waves; ++wave)
            Expect(logbook.NoveltyWaves.contains(wave) || logbook.NoveltyWaves.contains(wave + 1),
                   fmt::format("something new on wave {} or {}", wave, wave + 1));
    }

    /// True when it was won.
    bool PlayBattle(Driver& driver)
    {
        Gunner gunner;
        Quartermaster quartermaster(gunner);
        const Driver::Condition useItems = [&quartermaster] {
            quartermaster.Act();
            return false;
        };
        const GameDatabase& database = *GameDatabase::Instance();
        for (size_t revives = 0;; ++revives) {
            FightUntil(driver, &gunner, useItems);
            if (WaveManager::Instance()->IsWaveCompleted())
                return true;
            const Price& price = database.SaveMePrices[std::min(revives, database.SaveMePrices.size() - 1)];
            if (!database.CanBuy(price)) {
                GiveUp(driver);
                return false;
            }
            PayForRevive(driver);
        }
    }

    static constexpr int MostAttempts = 6;
    static constexpr double LongestLull = 10;  ///< Seconds.

    int m_Waves = 30;
};

const Registered<Campaign> s_Campaign("campaign", "Plays wave after wave, shopping in between, as a fair player would");

}  // namespace
}  // namespace Thalor::Playtest
