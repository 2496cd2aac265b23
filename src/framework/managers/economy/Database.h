#pragma once

#include "framework/core/collections/SortedIntList.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/managers/economy/Entity.h"
#include "framework/managers/economy/Ledger.h"
#include "framework/managers/economy/Task.h"

namespace Thalor::Framework::Managers {

/// The economy's store, and the root of its item tree: what is bought and unlocked, upgrade levels, currencies,
/// counted items and timed tasks. Having too little money is no error: a purchase gives false and changes nothing.
/// A negative price or a count below 1 is misuse, and throws std::out_of_range.
class Database : public Entity {
public:
    using Task = Managers::Task;
    using TaskAction = Managers::TaskAction;
    using TaskPriceMode = Managers::TaskPriceMode;

    /// Once a second of game time, after the tasks have run.
    Event<Database&> Tick;
    Event<Database&, const TasksCompleteEventArgs&> TasksCompleted;
    Event<Database&, CurrencyType> CurrencyChanged;
    Event<Database&, int> EntityCountChanged;

    Database();

    // Bought and unlocked entities, with no payment and no event

    bool IsBought(int id) const { return m_Bought.Contains(id); }
    bool IsUnlocked(int id) const { return m_Unlocks.Contains(id); }
    void Buy(int id) { Include(m_Bought, id); }
    /// False when it was not bought.
    bool Sell(int id) { return Exclude(m_Bought, id); }
    void Unlock(int id) { Include(m_Unlocks, id); }
    /// False when it was not unlocked.
    bool Lock(int id) { return Exclude(m_Unlocks, id); }

    // Currencies

    uint32_t GetCurrencyCount(CurrencyType type) const { return m_CurrencyCounts.Get(type); }
    /// A gain stops at the currency's cap, and a loss at 0.
    void AddCurrency(CurrencyType type, int64_t count);
    /// Ignores the cap.
    void SetCurrencyCount(CurrencyType type, uint32_t count);
    uint32_t GetMaxCurrencyLimit(CurrencyType type) const { return m_MaxCurrencies.at(size_t(type)); }
    void SetMaxCurrencyLimit(CurrencyType type, uint32_t limit) { m_MaxCurrencies.at(size_t(type)) = limit; }

    // Purchases

    /// Whether `count` times the price can be paid.
    bool CanBuy(const Price& price, int count = 1) const;
    bool Buy(const Price& price, int count);
    void Sell(const Price& price, int64_t count);
    /// Throws std::invalid_argument when the entity is bought already.
    bool Buy(const DbItem& entity, const Price& price);
    /// Throws std::invalid_argument when the entity is not bought.
    void Sell(const DbItem& entity, const Price& price);
    /// Throws std::invalid_argument when there is no next level.
    bool Upgrade(EntityUpgrade& entityUpgrade, const Price& price);

    // Upgrade levels, unclamped. Game code goes through EntityUpgrade.

    int GetUpgradeLevel(int upgradeId) const { return m_UpgradeCounts.Get(upgradeId); }
    void SetUpgradeLevel(int upgradeId, int level);

    // Counted entities

    int GetEntityCount(int entityId) const { return m_EntityCounts.Get(entityId); }
    /// Throws std::out_of_range for a negative count.
    void SetEntityCount(int entityId, int count);
    /// A loss stops at 0. False when nothing happened.
    bool AddEntity(int entityId, int count);
    /// Buys a positive count and sells a negative one. False when nothing happened.
    bool AddEntity(int entityId, const Price& unitPrice, int count);

    // Timed tasks. The look-ups see only tasks that are running and not completed, oldest first.

    /// Starts a task of at least one repetition and 0.1 s. Null, with nothing changed, when it is to be paid at the
    /// beginning and cannot be.
    std::shared_ptr<Task> CreateTask(std::string_view name, int itemId, int repeatCount, TaskAction action,
                                     int actionValue, TaskPriceMode priceMode, const Price& price, float interval,
                                     std::string_view tag = {}, bool reducible = false);
    /// Runs what is due, and refunds what was paid for the rest. A task that is not running is ignored.
    void CancelTask(std::shared_ptr<Task> task);
    TaskList GetTasksById(int itemId) const;
    std::shared_ptr<Task> GetTaskById(int itemId, std::string_view tag) const;
    TaskList GetTasksByName(std::string_view name) const;
    TaskList GetTasksByTag(std::string_view tag) const;
    /// Seconds until the next tick.
    float TimeToNextUpdate() const { return m_UpdateTaskIntervalTW.TimeLeft(); }

    // The snapshot

    /// Whether anything has changed since the last Save or Load.
    bool IsChanged() const { return m_IsChanged; }
    /// The whole state as XML text.
    std::string Save();
    /// Replaces the whole state, raising no events. A text that cannot be read is logged and counts as empty.
    /// Throws std::logic_error when there is no UniversalTime.
    void Load(std::string_view savedContent);
    /// Folds another snapshot in: the union of what is owned and running, and the larger of each amount.
    void Merge(std::string_view oldSave);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    virtual void OnTick();
    virtual void OnTasksCompleted(const TaskList& tasks);
    virtual void OnLoaded() {}
    virtual void OnCurrencyChanged(CurrencyType type);
    virtual void OnEntityCountChanged(int entityId);

private:
    friend Task;

    static constexpr size_t CurrencySlots = 20;

    static void CheckCount(int64_t count);
    static CalendarTime ClockNow();

    void Include(SortedIntList& ids, int id);
    bool Exclude(SortedIntList& ids, int id);
    void MergeItems(const SaveDatabase& snapshot);

    std::shared_ptr<Task> AddTask(TaskData data, CalendarTime now);
    bool IsRunning(const Task& task) const { return task.m_Database == this; }
    void RemoveTask(const std::shared_ptr<Task>& task);
    void AdvanceTasks();
    TaskList FindTasks(const std::function<bool(const Task&)>& matches) const;

    SortedIntList m_Bought;
    SortedIntList m_Unlocks;
    Ledger<UpgradeData, &UpgradeData::Id, &UpgradeData::Level> m_UpgradeCounts;
    Ledger<CurrencyData, &CurrencyData::Type, &CurrencyData::Count> m_CurrencyCounts;
    Ledger<EntityData, &EntityData::EntityId, &EntityData::Count> m_EntityCounts;
    TaskList m_Tasks;
    std::array<uint32_t, CurrencySlots> m_MaxCurrencies;
    TimeWatch m_UpdateTaskIntervalTW;
    bool m_IsChanged = false;
};

}  // namespace Thalor::Framework::Managers
