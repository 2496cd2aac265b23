#include "common/Gunner.h"
#include "common/Memory.h"
#include "engine/platform/Screen.h"
#include "framework/core/HitEventArgs.h"
#include "framework/core/health/Health.h"
#include "game/battle/WaveManager.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "game/enemies/EnemyController.h"
#include "game/menus/shop/EquipmentItem.h"
#include "game/menus/showroom/MenuWeaponManager.h"
#include "playtest/Journey.h"
#include "playtest/Pupil.h"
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
    /// Seconds from the start of an attack to the first enemy within reach, of game time: a lesson slows the game on
    /// purpose, and the wait is a matter of the attack's pace.
    double LongestWaitForEnemy = 0;
    int WorstWaitWave = 0;
    EnemyType WorstWaitEnemy = EnemyType::X;  ///< The first to come within reach then.
    /// In the present battle, by the type that dealt it.
    std::map<EnemyType, float> DamageTaken;
    /// Seconds of the present battle at which the first enemy came through a gate, and reached the post.
    std::optional<double> FirstAtGate, FirstAtPost;
    float Closest = Math::Infinity;  ///< Metres from the post, in the ground plane, that the nearest enemy came.
    /// Seconds of any battle between one shot of the gun and the next, or the battle's end, from its first shot.
    double LongestWithoutShot = 0;
    int LongestWithoutShotWave = 0;

    /// Forgets what the last battle saw.
    void BeginBattle()
    {
        DamageTaken.clear();
        FirstAtGate.reset();
        FirstAtPost.reset();
        Closest = Math::Infinity;
        m_BattleBeganAt = Time::RealNow();
        m_IsInBattle = true;
        m_Shots.reset();
        m_LastShotAt.reset();
    }

    void EndBattle()
    {
        NoteSilence();
        m_IsInBattle = false;
    }

    void Watch(Driver& driver)
    {
        driver.FrameEnded.Add(this, &Logbook::LookRound);
        GameEvents::PlayerInjored.Add(this, [this](const Framework::HitEventArgs& hit) {
            const SceneObject* hitter = hit.Hitter().Get();
            if (const auto* enemy = hitter ? hitter->GetInParents<EnemyController>() : nullptr)
                DamageTaken[enemy->EnemyType] += hit.Damage;
        });
        GameEvents::AttackBegin.Add(this, [this](int) {
            m_AttackBeganAt = Time::Now();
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
    // Metres from the post, in the ground plane: the gates stand on each road, and the dais ends in a step.
    static constexpr float GateDistance = 36;
    static constexpr float PostDistance = 6.9f;

    void NoteSilence()
    {
        if (!m_IsInBattle || !m_LastShotAt)
            return;
        if (const double silence = Time::RealNow() - *m_LastShotAt; silence > LongestWithoutShot) {
            LongestWithoutShot = silence;
            LongestWithoutShotWave = GameDatabase::Instance()->WaveNumber();
        }
    }

    void CountShots()
    {
        const Ref<Player> player = ActorManager::MainPlayer();
        if (!m_IsInBattle || !player || !player->WP)
            return;
        const int shots = player->WP->SilverShootCount() + player->WP->GoldenShootCount();
        if (m_Shots && shots > *m_Shots) {
            NoteSilence();
            m_LastShotAt = Time::RealNow();
        }
        m_Shots = shots;
    }

    void LookRound()
    {
        CountShots();
        const int wave = GameDatabase::Instance()->WaveNumber();
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            const auto* enemy = dynamic_cast<const EnemyController*>(actor.Get());
            if (enemy && MetOnWave.emplace(enemy->EnemyType, wave).second) {
                fmt::print(stderr, "wave {:2}: met {}\n", wave, NameOf(enemy->EnemyType));
                NoveltyWaves.insert(wave);
            }
            const Vector3 place = actor->GetTransform().Position();
            const float distance = glm::length(Vector2(place.x, place.z));
            Closest = std::min(Closest, distance);
            if (!FirstAtGate && distance <= GateDistance)
                FirstAtGate = Time::RealNow() - m_BattleBeganAt;
            if (!FirstAtPost && distance <= PostDistance)
                FirstAtPost = Time::RealNow() - m_BattleBeganAt;
            if (m_IsWaitingForEnemy && distance <= Range) {
                m_IsWaitingForEnemy = false;
                if (const double wait = Time::Now() - m_AttackBeganAt; wait > LongestWaitForEnemy) {
                    LongestWaitForEnemy = wait;
                    WorstWaitWave = wave;
                    WorstWaitEnemy = enemy ? enemy->EnemyType : EnemyType::X;
                }
            }
        }
    }

    double m_AttackBeganAt = 0;  ///< Game time.
    double m_BattleBeganAt = 0;
    bool m_IsWaitingForEnemy = false;
    bool m_IsInBattle = false;
    std::optional<int> m_Shots;
    std::optional<double> m_LastShotAt;
};

/// How the campaign's player plays a battle.
struct Style {
    Skill Hand;
    bool UsesItems = true;  ///< Between battles and in them.
    size_t MostRevives = 2;
    bool FollowsLessons = false;  ///< Presses what each lesson of the battle names.
};

/// A fair player pays for a couple of revives a battle, if the purse allows.
constexpr Style Fair;
/// A newcomer knows nothing yet of the items, and takes a fall for what it is: a revive bought with the coins that
/// every player starts with would hide it.
constexpr Style Newcomer{.Hand = Novice, .UsesItems = false, .MostRevives = 0};

/// Spends between battles as a player who wants the next gun would: mends what is badly worn, buys the next weapon as
/// soon as level and purse allow, and puts what is left over into the items, keeping back what the next gun costs.
class Shopper {
public:
    Shopper(Driver& driver, Logbook& logbook, bool usesItems)
        : m_Driver(driver), m_Logbook(logbook), m_UsesItems(usesItems)
    {}

    /// Ends with the weapon to fight with on the stand.
    void Visit()
    {
        m_Driver.WaitUntil("the showroom's weapon", [] { return MenuWeaponManager::SelectedWeapon() != nullptr; });
        RepairWorn();
        BuyNext();
        if (m_UsesItems)
            UpgradeItems();
        else
            ComeBackFromItems();
        Choose(ReadyWeapon());
    }

private:
    static constexpr float WornOut = 0.5f;          ///< A weapon this worn is mended before the battle.
    static constexpr double LongestWait = 30 * 60;  ///< Seconds; through a longer repair another weapon fights.
    static constexpr uint32_t Cushion = 400;        ///< Coins kept back for a revive.
    static constexpr int64_t Foresight = 1;         ///< Levels ahead at which the next gun is saved for.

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

    /// As the showroom reckons it: the share of the full price that the wear makes up.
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
            const bool isWorn = weapon->DamagePercent() >= WornOut || weapon->IsFullyDamaged();
            if (!isWorn || weapon->IsRepairing() || Coins() < RepairPrice(*weapon))
                continue;
            Choose(*weapon);
            m_Driver.Click("Condition/Repair");
            Confirm();
            Expect(weapon->IsRepairing(), fmt::format("a repair of the {}", weapon->GetObject().Name));
            fmt::print(stderr, "wave {:2}: repairing the {} for {} coins\n", Database().WaveNumber(),
                       weapon->GetObject().Name, RepairPrice(*weapon));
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
            // As the panel counts them, from 1.
            const int level = Database().Find<EquipmentItemEntity>(item->ItemId)->Upgrade().CurrentLevel() + 2;
            m_Driver.Click(button);
            Confirm();
            m_Logbook.Bought(fmt::format("{} {}", name, level));
        }
        m_Driver.Click("EquipmentPage/Back");
        m_Driver.PressOnUntil("the showroom", [] { return Driver::CanClick("Battle"); });
    }

    /// The lesson on a newly unlocked item leads to the items' page, and one who does not buy them goes back.
    void ComeBackFromItems()
    {
        m_Driver.PressOnUntil("the showroom or the items",
                              [] { return Driver::CanClick("Battle") || Driver::CanClick("EquipmentPage/Back"); });
        if (!Driver::CanClick("EquipmentPage/Back"))
            return;
        m_Driver.Click("EquipmentPage/Back");
        m_Driver.PressOnUntil("the showroom", [] { return Driver::CanClick("Battle"); });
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
            // The card slides back in, and a click on a moving button misses it.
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
    bool m_UsesItems;
};

class Campaign : public Scenario {
    /// How a battle ended.
    struct Ending {
        float HealthLeft = 0;  ///< The share that was left.
        double Seconds = 0;    ///< From the first countdown.
        float DamageTaken = 0;
        int Kills = 0;
        int Shots = 0;
        /// Seconds from the first enemy through a gate to the first at the post; none while nobody reached it.
        std::optional<double> GateToPost;
        float Closest = Math::Infinity;  ///< Metres from the post that the nearest enemy came.
    };

    /// How one wave went, over all the battles that it took.
    struct Record {
        int Battles = 0;
        int Revives = 0;
        double Resident = 0;  ///< Megabytes, back in the menu after its last battle.
        Ending Last;
    };

    std::vector<Option> Options() override { return {{"--waves", "How many waves to win", &m_Waves}}; }
    std::vector<Choice> Choices() override
    {
        return {{"--skill",
                 "How the player aims: as a fair, practised player, or as a newcomer",
                 {"fair", "novice"},
                 &m_Skill},
                {"--lessons",
                 "What the player does while a battle's lesson shows: no more than before, or also what it names",
                 {"ignore", "follow"},
                 &m_Lessons}};
    }

    bool IsNovice() const { return m_Skill == "novice"; }
    Style PlayerStyle() const
    {
        Style style = IsNovice() ? Newcomer : Fair;
        style.FollowsLessons = m_Lessons == "follow";
        return style;
    }
    /// Beyond this a wave is out of reach, and the balance is wrong. A newcomer must not lose the first one twice.
    int MostBattles(int wave) const { return IsNovice() && wave == 1 ? 2 : MostBattlesForAny; }

    void Play(Driver& driver, Report& report) override
    {
        const GameDatabase& database = *GameDatabase::Instance();
        Logbook logbook;
        logbook.Watch(driver);
        Pupil pupil;
        Shopper shopper(driver, logbook, PlayerStyle().UsesItems);
        std::map<int, Record> records;

        StartUp(driver);
        logbook.Bought(database.Weapons().front()->GetObject().Name);
        while (database.WaveNumber() <= m_Waves) {
            const int wave = database.WaveNumber();
            Record& record = records[wave];
            Expect(++record.Battles <= MostBattles(wave),
                   fmt::format("wave {} won in {} battles", wave, MostBattles(wave)));
            shopper.Visit();
            const int revives = report.Revives;
            const Ending ending = PlayBattle(driver, report, logbook, pupil, PlayerStyle());
            record.Revives += report.Revives - revives;
            record.Last = ending;
            record.Resident = ResidentMegabytes();
            if (Screen::HasGraphics())
                fmt::print(stderr, "wave {:2}: {:.1f} MB resident\n", wave, record.Resident);
        }
        // Memory is worth following only as a player's game holds it, with its pictures.
        if (Screen::HasGraphics())
            ReportMemory(records, report);

        report.Extras["first_wave_played"] = records.empty() ? 0 : records.begin()->first;
        if (const auto first = records.find(1); first != records.end()) {
            report.Extras["first_wave_battles"] = first->second.Battles;
            const Ending& last = first->second.Last;
            report.Extras["first_wave_health_left_percent"] = std::lround(last.HealthLeft * 100);
            report.Extras["first_wave_seconds"] = std::lround(last.Seconds);
            report.Extras["first_wave_damage_taken"] = std::lround(last.DamageTaken);
            report.Extras["first_wave_kills"] = last.Kills;
            report.Extras["first_wave_shots"] = last.Shots;
            // Tenths of a second, or -1 when no enemy reached the post.
            report.Extras["first_wave_gate_to_post_ds"] = last.GateToPost ? std::lround(*last.GateToPost * 10) : -1;
            report.Extras["first_wave_closest_dm"] = std::isfinite(last.Closest) ? std::lround(last.Closest * 10) : -1;
        }
        report.Extras["enemy_types_met"] = std::ssize(logbook.MetOnWave);
        report.Extras["weapons_owned"] = std::ranges::count_if(
            database.Weapons(), [&](const Ref<WeaponEntity>& weapon) { return database.IsWeaponBought(*weapon); });
        report.Extras["longest_wait_for_enemy_s"] = std::lround(std::ceil(logbook.LongestWaitForEnemy));
        fmt::print(stderr, "longest without a shot: {:.1f} s, on wave {}\n", logbook.LongestWithoutShot,
                   logbook.LongestWithoutShotWave);
        report.Extras["waves_lost"] =
            std::accumulate(records.begin(), records.end(), 0,
                            [](int sum, const auto& entry) { return sum + entry.second.Battles - 1; });
        fmt::print(stderr, "longest wait for an enemy: {:.1f} s, on wave {}, for a {}\n", logbook.LongestWaitForEnemy,
                   logbook.WorstWaitWave, NameOf(logbook.WorstWaitEnemy));
        CheckBalance(records, logbook);
    }

    /// What was resident at the end of each wave, to show whether the game holds on to more and more, and the most.
    static void ReportMemory(const std::map<int, Record>& records, Report& report)
    {
        std::vector<double>& byWave = report.Series["rss_mb_by_wave"];
        for (const auto& [wave, record] : records)
            byWave.push_back(std::round(record.Resident * 10) / 10);
        report.Extras["peak_rss_mb"] = std::lround(PeakResidentMegabytes());
    }

    /// What holds however the dice fall.
    void CheckBalance(const std::map<int, Record>& records, const Logbook& logbook) const
    {
        constexpr int EasyWaves = 3;
        constexpr double LongestLull = 10;  // Seconds.
        // A campaign that goes on from a saved game answers for the waves that it played, which follow one another.
        // A newcomer's promise is held by the number of battles that it may take.
        const int firstWave = records.empty() ? m_Waves + 1 : records.begin()->first;
        for (int wave = firstWave; wave <= std::min(m_Waves, IsNovice() ? 0 : EasyWaves); ++wave)
            Expect(records.at(wave).Battles == 1 && records.at(wave).Revives == 0,
                   fmt::format("wave {} won at the first try without a revive", wave));
        Expect(logbook.LongestWaitForEnemy <= LongestLull,
               fmt::format("an enemy within reach {} s after an attack began (wave {})", LongestLull,
                           logbook.WorstWaitWave));
        for (int wave = firstWave; wave < m_Waves; ++wave)
            Expect(logbook.NoveltyWaves.contains(wave) || logbook.NoveltyWaves.contains(wave + 1),
                   fmt::format("something new to meet or buy on wave {} or {}", wave, wave + 1));
    }

    /// Back to the menu.
    static Ending PlayBattle(Driver& driver, Report& report, Logbook& logbook, Pupil& pupil, const Style& style)
    {
        const GameDatabase& database = *GameDatabase::Instance();
        const WeaponEntity& weapon = *MenuWeaponManager::SelectedWeapon();
        const int wave = database.WaveNumber();
        const int shots = weapon.Shoots().Count();
        const int kills = report.Kills;
        EnterBattle(driver);
        const double start = Time::RealNow();
        logbook.BeginBattle();

        Gunner gunner(style.Hand);
        Quartermaster quartermaster(gunner);
        const Driver::Condition useItems = [&quartermaster, &pupil, &style] {
            if (style.UsesItems)
                quartermaster.Act();
            if (style.FollowsLessons)
                pupil.Act();
            return false;
        };
        bool hasWon = false;
        for (size_t revives = 0;; ++revives) {
            if (gunner.HoldsTrigger())
                TakeUpTrigger(driver);
            FightUntil(driver, &gunner, useItems);
            if ((hasWon = WaveManager::Instance()->IsWaveCompleted()))
                break;
            fmt::print(stderr, "wave {:2}: fell in attack {}\n", wave, database.AttackInWave());
            const Price& price = database.SaveMePrices[std::min(revives, database.SaveMePrices.size() - 1)];
            if (revives == style.MostRevives || !database.CanBuy(price)) {
                GiveUp(driver);
                break;
            }
            PayForRevive(driver);
        }
        logbook.EndBattle();
        // Tenths of a second, over every battle so far, so that a run that fails still tells it.
        report.Extras["longest_without_shot_ds"] = std::lround(logbook.LongestWithoutShot * 10);
        if (style.FollowsLessons) {
            report.Extras["lessons_pressed"] = pupil.Pressed;
            report.Extras["lesson_promises_kept"] = pupil.Seen;
            Expect(pupil.Missed == 0, "every lesson's key to do what the lesson says");
        }
        const Framework::Health& health = *ActorManager::MainPlayer()->GetHealth();
        Ending ending{.HealthLeft = hasWon ? health.CurrentHealth() / health.MaxHealth : 0,
                      .Seconds = Time::RealNow() - start,
                      .DamageTaken = std::accumulate(logbook.DamageTaken.begin(), logbook.DamageTaken.end(), 0.0f,
                                                     [](float sum, const auto& entry) { return sum + entry.second; }),
                      .Kills = report.Kills - kills,
                      .Shots = weapon.Shoots().Count() - shots,
                      .GateToPost = {},
                      .Closest = logbook.Closest};
        if (logbook.FirstAtGate && logbook.FirstAtPost)
            ending.GateToPost = *logbook.FirstAtPost - *logbook.FirstAtGate;
        LeaveResults(driver);

        const auto worst =
            std::ranges::max_element(logbook.DamageTaken, {}, [](const auto& entry) { return entry.second; });
        fmt::print(stderr,
                   "wave {:2}: {} with the {} in {:.0f} s, {:.0f}% health left: {} kills for {} shots, {:.0f} damage "
                   "taken{}, {}; {} coins, level {}\n",
                   wave, hasWon ? "won" : "lost", weapon.GetObject().Name, ending.Seconds, ending.HealthLeft * 100,
                   ending.Kills, ending.Shots, ending.DamageTaken,
                   worst == logbook.DamageTaken.end() ? "" : fmt::format(", most from {}", NameOf(worst->first)),
                   ending.GateToPost ? fmt::format("{:.1f} s from the gate to the post", *ending.GateToPost)
                                     : fmt::format("none nearer the post than {:.1f} m", ending.Closest),
                   database.GetCurrencyCount(CurrencyType::Coin), SaveGame::MyInstance()->XpToLevel());
        return ending;
    }

    static constexpr int MostBattlesForAny = 6;

    int m_Waves = 30;
    std::string m_Skill = "fair";
    std::string m_Lessons = "ignore";
};

const Registered<Campaign>
    s_Campaign("campaign", "Plays wave after wave, shopping in between, as a fair player or a newcomer would");

}  // namespace
}  // namespace Thalor::Playtest
