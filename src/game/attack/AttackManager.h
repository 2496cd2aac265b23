#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"
#include "game/attack/AttackBuffer.h"
#include "game/core/catalogue/SubAttackData.h"

namespace Thalor::Game {

class AISpawner;
class AttackDirection;

/// Spends an attack's difficulty on sub-attacks, each released by one spawner of the directions below this object.
/// The next one comes when what is left alive is weak enough. Every sub-attack goes into a stored plan, which is
/// played back when the same attack is started again.
class AttackManager : public Component {
public:
    static constexpr std::string_view BufferKey = "ATBUFFER";

    float CheckInterval = 1;               ///< Seconds between two looks at whether more should come.
    float WaveDelayDistanceFactor = 0.1f;  ///< The least pause after a sub-attack, in seconds per metre to its spawner.
    float MinSpawnInterval = 1;            ///< Seconds between two enemies, from HardestAttack on.
    float MaxSpawnInterval = 3;            ///< The same at attack 0.
    int HardestAttack = 150;

    static Ref<AttackManager> Instance() { return s_Instance; }

    /// Draws enemies worth `budget` from those that there are in an attack of this difficulty.
    static SubAttackData CreateSubAttack(int budget, int attackDifficulty);

    /// Starts the attack whose number the profile holds.
    void BeginWave();
    /// Everything is planned and released, though not yet dead. Stays true until the next BeginWave.
    bool IsCompleted();
    bool IsAllSpawned() const;
    float SpawnInterval() const { return m_SpawnInterval; }
    const AttackBuffer& Buffer() const { return m_Buffer; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    bool IsFullyPlanned() const { return m_DifficultyProgress >= m_AttackDifficulty; }
    void CheckForNextAttack();
    bool IsReinforcementDue();
    void NextAttack();
    // Both tell whether a sub-attack is on its way.
    bool ReplaySubAttack();
    bool DrawSubAttack();
    int BudgetFor(const AISpawner& spawner) const;
    void SetSpawner(AISpawner& spawner, const SubAttackData& subAttack);

    /// Of all directions, in their present order.
    auto AllSpawners() const;
    AISpawner* GetSpawner(int id) const;
    std::vector<AISpawner*> GetFreeSpawners();
    void CollectFreeSpawners(const AttackDirection& direction, std::vector<AISpawner*>& found) const;
    void DisableSpawners();
    void ReplayLastAttacks();

    void ResetBuffer();
    void LoadBuffer();
    void SaveBuffer();

    static inline Ref<AttackManager> s_Instance;
    static inline RunWide<int> s_IdGenerator;

    std::vector<Ref<AttackDirection>> m_Directions;
    Ref<AttackDirection> m_LastDirection;
    AttackBuffer m_Buffer;
    Framework::TimeWatch m_CheckTW;
    Framework::TimeWatch m_DelayWaveTW;
    int m_AttackNumber = 0;
    int m_WaveNumber = 0;
    int m_AttackDifficulty = 0;
    int m_BallanceDifficulty = 0;
    int m_DifficultyProgress = 0;
    int m_ReinforceDifficulty = 0;  ///< More come when the living weigh no more than this.
    size_t m_SubAttackCounter = 0;
    float m_Delay = 0;
    float m_SpawnInterval = 0;
    bool m_IsCompleted = false;
};

}  // namespace Thalor::Game
