#pragma once

#include "framework/io/ISaveData.h"
#include "game/core/EnemyType.h"

namespace Thalor::Game {

/// Everything that the game remembers of one player. The cloud or the account service may replace the record, so ask
/// SaveGame for it each time.
class Profile final : public Framework::IO::IProfile {
    template <class T>
    using Tracked = Framework::IO::Tracked<T>;

public:
    static constexpr int FirstWeaponId = 101;
    /// The stored list has an entry for EnemyType::X too.
    static constexpr size_t EnemyStartCount = EnemyTypeCount + 1;

    Tracked<std::optional<std::string>> Email;
    Tracked<int64_t> XP;
    Tracked<int32_t> PreXPLevel;     ///< The last player level that was rewarded.
    Tracked<int32_t> PreWaveNumber;  ///< The last wave whose reaching was rewarded.
    Tracked<std::string> Database;   ///< The economy as text; empty until its first save.
    Tracked<int32_t> SelectedWP = FirstWeaponId;
    Tracked<int32_t> AttackNumber;  ///< From 1, counted over all waves.
    Tracked<int32_t> VideoCount;    ///< The videos that were offered for timed tasks.
    Tracked<bool> AdDisable;
    Tracked<int32_t> NextDailyReward;
    Framework::IO::Tracked<Framework::IO::DateTime, Framework::IO::MarkDirty::OnEveryWrite> LastGetDailyDateTime;
    Tracked<std::vector<int32_t>> EnemiesStartAttack;  ///< By enemy type: the attack that introduced it, or 0.
    Tracked<bool> FingerPrint;                         ///< The first run's touch was made.
    Tracked<std::vector<int32_t>> Ids;                 ///< The one-time things that were seen, such as lessons.
    Tracked<bool> Rated;

    static std::shared_ptr<IProfile> CreateProfile() { return std::make_shared<Profile>(); }

    /// Gives EnemiesStartAttack an entry for every type.
    void Validate() override;

    bool HasId(int id) const;
    void AddId(int id);
    void RemoveId(int id);

private:
    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Game
