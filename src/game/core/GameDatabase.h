#pragma once

#include "framework/managers/economy/Database.h"
#include "framework/modules/LinearCurve.h"
#include "game/core/catalogue/EnemyClassEntity.h"
#include "game/core/catalogue/EnemyEntity.h"
#include "game/core/catalogue/EquipmentEntities.h"
#include "game/core/catalogue/WeaponEntity.h"
#include "game/core/challenges/ChallengeEntity.h"

namespace Thalor::Game {

/// The game's one economy, with the catalogue hanging below it, the tuning of battles and rewards, and the rules for
/// when each enemy type comes into the game. It lasts for the whole run; SaveGame loads and saves its state.
class GameDatabase : public Framework::Managers::Database {
public:
    /// What some enemies weigh together.
    struct EnemyInfo {
        int Difficulty = 0;
        int Polygons = 0;
    };

    // Attacks
    float DirectionChangeFactor = 1.5f;  ///< A sub-attack from a new direction has its budget divided by this.
    float MinReinforcePercent = 0.1f;    ///< The share of the balance difficulty left alive when more come...
    float MaxReinforcePercent = 0.6f;    ///< ...is drawn between these two.
    int WaveLife = 5;                    ///< How often an attack's plan is replayed before a new one is drawn.
    int MaxPolygon = 50000;              ///< A direction with this much alive is passed over.

    // Combos
    int MaxCombo = 50;  ///< The length at which the bonuses reach the two factors below.
    float MaxXPComboPercent = 2;
    float MaxCointComboPercent = 2;

    // Timed tasks and videos
    float DiamondPerMinute = 0.2f;
    float MaxVideoChance = 1;
    float MinVideoChance = 0.05f;
    float VideoChanceReduceStep = 0.05f;
    float MinDurationReducibleTaskByVideo = 6;    ///< Set in minutes; in seconds once the database is created.
    float MaxDurationOfFullSkipTaskByVideo = 12;  ///< Likewise.

    // Curves
    Ref<Framework::Modules::LinearCurve> VideoReward;  ///< Wave to coins for a video.
    Ref<Framework::Modules::Formula> AttackPerWave;
    Ref<Framework::Modules::XpFormula> XpFormula;  ///< Player level to experience.
    Ref<Framework::Modules::XpFormula> WaveRewardCoin;
    Ref<Framework::Modules::XpFormula> WaveRewardXp;
    Ref<Framework::Modules::XpFormula> XpRewardFormula;   ///< Player level to diamonds.
    Ref<Framework::Modules::Formula> AttackDifficulty;    ///< Attack number to its whole budget.
    Ref<Framework::Modules::Formula> BallanceDifficulty;  ///< Attack number to the budget of one sub-attack.

    Ref<EnemyClassEntity> EnemyData;
    std::vector<Price> SaveMePrices;  ///< Of the first, second and later revives of a battle.
    std::vector<Price> DailyRewards;

    static Ref<GameDatabase> Instance() { return s_Instance; }

    // The catalogue

    /// The entity of this id and kind, or null.
    template <class T>
    T* Find(int id) const
    {
        return dynamic_cast<T*>(GetEntityInChildren(id));
    }

    const std::vector<Ref<WeaponEntity>>& Weapons() const { return m_Weapons; }
    int WeaponCount() const { return int(m_Weapons.size()); }
    int MinWeaponId() const { return m_MinWeaponId; }
    int MaxWeaponId() const { return m_MaxWeaponId; }
    /// A free weapon counts as bought.
    bool IsWeaponBought(const WeaponEntity& weapon) const { return weapon.BuyPrice.Count <= 0 || IsBought(weapon.Id); }
    /// Null for the first.
    WeaponEntity* GetPreviousWeapon(const WeaponEntity& weapon) const;

    Ref<ArmorEntity> Armor() const { return Find<ArmorEntity>(ArmorEntity::CatalogueId); }
    Ref<CoolerEntity> Cooler() const { return Find<CoolerEntity>(CoolerEntity::CatalogueId); }
    Ref<ExpBarrelEntity> ExpBarrel() const { return Find<ExpBarrelEntity>(ExpBarrelEntity::CatalogueId); }
    Ref<SlowMotionEntity> SlowMotion() const { return Find<SlowMotionEntity>(SlowMotionEntity::CatalogueId); }
    const std::vector<Ref<ChallengeEntity>>& Challenges() const { return m_Challenges; }

    EnemyEntity& GetEnemy(EnemyType type) const { return *m_Enemies.at(size_t(type)); }
    int GetPolygon(EnemyType type) const { return GetEnemy(type).Polygon; }

    // Waves, by the active profile's attack number. Both count from 1.

    int WaveNumber() const;
    int AttackInWave() const;
    int GetAttackDifficulty(int attackNumber) const;
    int GetBallanceDifficulty(int attackNumber) const;
    /// The coins that a video earns at this wave.
    int VideoScore() const;

    // Which enemies there are. Asking marks in the profile the types that become available with this attack.

    const std::vector<EnemyType>& GetAvailableEnemies(int difficulty);
    const std::vector<EnemyClass>& GetAvailableEnemyClasses(int difficulty);
    bool IsEnemyIntroducedInThisAttack(EnemyType type) const;
    bool IsEnemyIntroducedInThisAttack() { return FindIntroducedEnemy().has_value(); }
    /// The lowest one; Soldier1 when there is none.
    EnemyType GetIntroducedEnemyInThisAttack() { return FindIntroducedEnemy().value_or(EnemyType::Soldier1); }

    /// Adds one enemy to running sums.
    void CalcInfo(EnemyType type, EnemyInfo& sums) const;
    EnemyInfo GetInfo(std::span<const EnemyType> enemies) const;
    int CalcDifficulty(std::span<const EnemyType> enemies) const { return GetInfo(enemies).Difficulty; }

    // Timed tasks

    /// The price of skipping so many seconds; at least 1.
    int TimeToDiamond(float time) const;
    /// Draws whether a task of so many seconds gets a video offer. Each offer makes the next less likely.
    bool VideoChance(float taskDuration);

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    void FindEnemies();
    void FindWeapons();
    void UpdateAvailability(int difficulty);
    static bool IsEnemyAllowed(EnemyType type);
    std::optional<EnemyType> FindIntroducedEnemy();

    static inline Ref<GameDatabase> s_Instance;

    std::vector<Ref<WeaponEntity>> m_Weapons;
    std::vector<Ref<EnemyEntity>> m_Enemies;  ///< By type.
    std::vector<Ref<ChallengeEntity>> m_Challenges;
    int m_MinWeaponId = 0;
    int m_MaxWeaponId = 0;

    std::optional<int> m_CalcedDifficulty;  ///< What the two lists below were worked out for.
    std::vector<EnemyType> m_AvailableEnemies;
    std::vector<EnemyClass> m_AvailableEnemyClasses;
};

}  // namespace Thalor::Game
