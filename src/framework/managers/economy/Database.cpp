/*
 * Carries out purchases, amount changes and the saving and loading of the economy's state.
 * Purchases check price and count, then go down to AddCurrency, which writes the ledger and
 * reports through OnCurrencyChanged; entity counts report through OnEntityCountChanged. Changes to
 * saved state mark m_IsChanged, which Save and Load clear. Load and Merge share MergeItems, which
 * writes the ledgers directly and so bypasses both change hooks. UniversalTime must exist before
 * either is called.
 */
#include "framework/managers/economy/Database.h"

#include "framework/core/time/UniversalTime.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Framework::Managers {
namespace {

void CheckPrice(const Price& price)
{
    if (price.Count < 0)
        throw std::out_of_range("price count must be non negative");
}

// Unreadable text gives a fresh empty snapshot, so whatever was filled in before the error is
// dropped. Only IOError is caught; other exceptions reach the caller before Load has cleared
// anything.
SaveDatabase ParseSnapshot(std::string_view text)
{
    if (text.empty())
        return {};
    try {
        SaveDatabase snapshot;
        IO::SaveUtil::LoadFromXmlContent(snapshot, text);
        return snapshot;
    } catch (const IO::IOError& error) {
        Log::Info("{}", error.what());
        return {};
    }
}

}  // namespace

Database::Database()
{
    m_MaxCurrencies.fill(std::numeric_limits<uint32_t>::max());
}

void Database::OnCreate()
{
    Entity::OnCreate();
    GetObject().KeepAcrossLoads();
    SetDatabase(*this);
}

void Database::Start()
{
    // A missing clock is reported now, and not at the player's first upgrade.
    ClockNow();
}

void Database::CheckCount(int64_t count)
{
    if (count <= 0)
        throw std::out_of_range("count must be greater than zero");
}

CalendarTime Database::ClockNow()
{
    if (!UniversalTime::Instance())
        throw std::logic_error("can not find instance of UniversalTime");
    return UniversalTime::Now();
}

void Database::Include(SortedIntList& ids, int id)
{
    if (ids.Contains(id))
        return;
    ids.Add(id);
    m_IsChanged = true;
}

bool Database::Exclude(SortedIntList& ids, int id)
{
    const bool removed = ids.Remove(id);
    // Keeps an earlier mark: a failed removal must not clear m_IsChanged.
    m_IsChanged = m_IsChanged || removed;
    return removed;
}

void Database::AddCurrency(CurrencyType type, int64_t count)
{
    // A loss on a currency without a record stops here, so it creates no zero record and raises no
    // event.
    if (count == 0 || (count < 0 && !m_CurrencyCounts.Has(type)))
        return;

    const int64_t sum = GetCurrencyCount(type) + count;
    // The signed 64-bit sum can go below 0 or past the cap before it is cut back. With 30 held, a
    // loss of 50 gives -20 and stores 0; with 90 held and a cap of 100, a gain of 25 gives 115 and
    // stores 100.
    const int64_t held = count < 0 ? std::max<int64_t>(sum, 0) : std::min<int64_t>(sum, GetMaxCurrencyLimit(type));
    m_CurrencyCounts.Set(type, uint32_t(held));
    OnCurrencyChanged(type);
}

void Database::SetCurrencyCount(CurrencyType type, uint32_t count)
{
    if (count == GetCurrencyCount(type))
        return;
    m_CurrencyCounts.Set(type, count);
    OnCurrencyChanged(type);
}

bool Database::CanBuy(const Price& price, int count) const
{
    CheckPrice(price);
    CheckCount(count);
    // Widened before multiplying: 70000 times 70000 is 4.9 billion, more than 32 bits hold.
    return GetCurrencyCount(price.Currency) >= int64_t(price.Count) * count;
}

bool Database::Buy(const Price& price, int count)
{
    if (!CanBuy(price, count))
        return false;
    AddCurrency(price.Currency, -int64_t(price.Count) * count);
    return true;
}

void Database::Sell(const Price& price, int64_t count)
{
    CheckPrice(price);
    CheckCount(count);
    AddCurrency(price.Currency, price.Count * count);
}

bool Database::Buy(const DbItem& entity, const Price& price)
{
    if (IsBought(entity.Id))
        throw std::invalid_argument("entity already bought");
    // Payment comes first, so an entity that cannot be paid for stays unbought. CurrencyChanged is
    // therefore raised before the id is recorded.
    if (!Buy(price, 1))
        return false;
    Buy(entity.Id);
    return true;
}

void Database::Sell(const DbItem& entity, const Price& price)
{
    if (!IsBought(entity.Id))
        throw std::invalid_argument("entity is not bought before");
    Sell(price, 1);
    Sell(entity.Id);
}

bool Database::Upgrade(EntityUpgrade& entityUpgrade, const Price& price)
{
    // Checked before paying, because SetCurrentLevel clamps silently: at the last level the price
    // would be taken for no step.
    if (!entityUpgrade.CanLevelUp())
        throw std::invalid_argument("entityUpgrade can not levelup");
    if (!Buy(price, 1))
        return false;
    entityUpgrade.SetCurrentLevel(entityUpgrade.CurrentLevel() + 1);
    return true;
}

void Database::SetUpgradeLevel(int upgradeId, int level)
{
    if (level == GetUpgradeLevel(upgradeId) || (level < 0 && !m_UpgradeCounts.Has(upgradeId)))
        return;
    m_UpgradeCounts.Set(upgradeId, level);
    m_IsChanged = true;
}

void Database::SetEntityCount(int entityId, int count)
{
    if (count < 0)
        throw std::out_of_range("count must be non negative");
    if (count == GetEntityCount(entityId))
        return;
    m_EntityCounts.Set(entityId, count);
    OnEntityCountChanged(entityId);
}

bool Database::AddEntity(int entityId, int count)
{
    if (count == 0 || (count < 0 && !m_EntityCounts.Has(entityId)))
        return false;

    // Summed in 64 bits and then clamped, since 2147483647 plus 1 would overflow an int.
    const int64_t sum = int64_t(GetEntityCount(entityId)) + count;
    m_EntityCounts.Set(entityId, int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
    OnEntityCountChanged(entityId);
    return true;
}

bool Database::AddEntity(int entityId, const Price& unitPrice, int count)
{
    CheckPrice(unitPrice);
    // The test for a positive count lets sales past CanBuy, which throws on counts below 1. When
    // AddEntity gives false, the currency stays untouched.
    if ((count > 0 && !CanBuy(unitPrice, count)) || !AddEntity(entityId, count))
        return false;
    // The sign turns with the count: at a unit price of 10, a count of 3 adds -30 and a count of
    // -3 adds 30.
    AddCurrency(unitPrice.Currency, -int64_t(unitPrice.Count) * count);
    return true;
}

std::string Database::Save()
{
    SaveDatabase snapshot;
    snapshot.Bought = m_Bought.ToArray();
    snapshot.Unlocks = m_Unlocks.ToArray();
    snapshot.Upgrades = m_UpgradeCounts.ToSnapshot();
    snapshot.Currencies = m_CurrencyCounts.ToSnapshot();
    snapshot.Entities = m_EntityCounts.ToSnapshot();
    for (const std::shared_ptr<Task>& task : m_Tasks)
        snapshot.Tasks.emplace_back(task->m_Data);

    m_IsChanged = false;
    return IO::SaveUtil::SaveToXmlContent(snapshot);
}

void Database::Load(std::string_view savedContent)
{
    // Reading the clock and the text can throw, so both come before any state is cleared.
    const CalendarTime now = ClockNow();
    const SaveDatabase snapshot = ParseSnapshot(savedContent);

    m_Bought.Clear();
    m_Unlocks.Clear();
    m_UpgradeCounts = {};
    m_CurrencyCounts = {};
    m_EntityCounts = {};
    // Tasks that callers still hold are detached, so IsRunning is false for them and CancelTask
    // ignores them.
    for (const std::shared_ptr<Task>& task : std::exchange(m_Tasks, {}))
        task->m_Database = nullptr;

    MergeItems(snapshot);
    for (const std::optional<TaskData>& data : snapshot.Tasks) {
        if (data)
            AddTask(*data, now);
    }
    // Cleared after the merge, since Buy, Unlock and AddTask can set it.
    m_IsChanged = false;
    OnLoaded();
}

void Database::Merge(std::string_view oldSave)
{
    const CalendarTime now = ClockNow();
    const SaveDatabase snapshot = ParseSnapshot(oldSave);

    MergeItems(snapshot);
    for (const std::optional<TaskData>& data : snapshot.Tasks) {
        // m_Tasks grows during the loop, so a task listed twice in the snapshot is added once.
        if (data && std::ranges::none_of(m_Tasks, [&](const auto& task) { return task->m_Data.IsSameTask(*data); }))
            AddTask(*data, now);
    }
    // Set outright, because Ledger::Merge does not touch the flag.
    m_IsChanged = true;
}

void Database::MergeItems(const SaveDatabase& snapshot)
{
    for (const int id : snapshot.Bought)
        Buy(id);
    for (const int id : snapshot.Unlocks)
        Unlock(id);
    // Taking the larger amount lets the same snapshot be merged twice without effect: 5 held and 3
    // merged stays 5, where a sum would grow each time.
    m_UpgradeCounts.Merge(snapshot.Upgrades);
    m_CurrencyCounts.Merge(snapshot.Currencies);
    m_EntityCounts.Merge(snapshot.Entities);
}

void Database::OnCurrencyChanged(CurrencyType type)
{
    // Marked before the event, so a handler that calls Save leaves the flag clear.
    m_IsChanged = true;
    CurrencyChanged.Raise(*this, type);
}

void Database::OnEntityCountChanged(int entityId)
{
    m_IsChanged = true;
    EntityCountChanged.Raise(*this, entityId);
}

}  // namespace Thalor::Framework::Managers
