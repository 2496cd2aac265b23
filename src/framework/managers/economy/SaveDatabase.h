#pragma once

#include "framework/io/DateTime.h"
#include "framework/managers/economy/Price.h"

namespace Thalor::Framework::Managers {

/// What each repetition of a task does with its `ActionValue`.
enum class TaskAction : int32_t {
    AddEntity = 0,
    UpgradeEntity = 1,
    SetEntityCount = 2,
};

enum class TaskPriceMode : int32_t {
    BuyAtFinish = 0,  ///< Each repetition pays the price times `ActionValue` when it runs.
    BuyAtBegin = 1,   ///< All repetitions are paid when the task is created.
};

struct UpgradeData : IO::Record {
    int32_t Id = 0;
    int32_t Level = 0;

    void ListFields(IO::FieldList& fields) override;
};

struct CurrencyData : IO::Record {
    CurrencyType Type = CurrencyType::Coin;
    uint32_t Count = 0;

    void ListFields(IO::FieldList& fields) override;
};

struct EntityData : IO::Record {
    int32_t EntityId = 0;
    int32_t Count = 0;

    void ListFields(IO::FieldList& fields) override;
};

struct TaskData : IO::Record {
    std::string Name;
    int32_t ItemId = 0;      ///< The entity or upgrade that the action applies to.
    IO::DateTime StartTime;  ///< On the synchronised clock.
    float Interval = 0;      ///< Seconds between repetitions.
    int32_t RepeatCount = 0;
    int32_t ActionValue = 0;
    TaskAction Action = TaskAction::AddEntity;
    TaskPriceMode PriceMode = TaskPriceMode::BuyAtFinish;
    std::string Tag;
    Price RepeatPrice;
    bool Reducible = false;
    int32_t ExecuteCount = 0;  ///< Repetitions that have run.

    /// Whether both records describe one task, however far each has got with it.
    bool IsSameTask(const TaskData& other) const;

    void ListFields(IO::FieldList& fields) override;
};

/// The whole state of a Database, as the player's profile carries it.
struct SaveDatabase : IO::Record {
    std::vector<int32_t> Bought;
    std::vector<int32_t> Unlocks;
    // A slot is empty only in a snapshot that was written elsewhere.
    std::vector<std::optional<UpgradeData>> Upgrades;
    std::vector<std::optional<CurrencyData>> Currencies;
    std::vector<std::optional<EntityData>> Entities;
    std::vector<std::optional<TaskData>> Tasks;

    void ListFields(IO::FieldList& fields) override;
};

}  // namespace Thalor::Framework::Managers
