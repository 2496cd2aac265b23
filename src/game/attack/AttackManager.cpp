/*
 * Runs an attack as a chain of sub-attacks. BeginWave resets the counters and starts the first;
 * then a timer polls, and another follows once the spawners have released everyone, the pause is
 * over and the living are weak enough. A sub-attack is replayed from the stored plan if it holds
 * one at that place, and otherwise drawn at random and stored. The chain ends when the planned
 * difficulty reaches that of the attack. OnCreate has to come before BeginWave, as it finds the
 * directions and loads the plan.
 */
#include "game/attack/AttackManager.h"

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"
#include "game/attack/AISpawner.h"
#include "game/attack/AttackDirection.h"
#include "game/attack/SubAttackComposer.h"
#include "game/audio/EnemySound.h"
#include "game/audio/GameSounds.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr int LeastBudget = 30;
constexpr int NoAliveLimit = 1000;

int DifficultyOfLivingEnemies()
{
    GameDatabase::EnemyInfo sums;
    for (const Ref<Actor>& actor : ActorManager::AliveEnemies())
        if (const auto* enemy = dynamic_cast<EnemyController*>(actor.Get()))
            GameDatabase::Instance()->CalcInfo(enemy->EnemyType, sums);
    return sums.Difficulty;
}

}  // namespace

// The return type is deduced, so this definition must stay above its uses. The view copies no
// spawners: it reads m_Directions and their Spawners as it is walked.
auto AttackManager::AllSpawners() const
{
    return m_Directions | std::views::transform(&AttackDirection::Spawners) | std::views::join;
}

void AttackManager::OnCreate()
{
    s_Instance = this;
    const std::vector<AttackDirection*> directions = GetObject().GetAllInChildren<AttackDirection>();
    m_Directions.assign(directions.begin(), directions.end());
    // Gives the empty plan and the starting id that remain when LoadBuffer finds nothing stored.
    ResetBuffer();
    LoadBuffer();

    GameEvents::PlayerDead.Add(this, &AttackManager::DisableSpawners);
    GameEvents::GameEnded.Add(this, &AttackManager::DisableSpawners);
    GameEvents::PlayerAlived.Add(this, &AttackManager::ReplayLastAttacks);
}

void AttackManager::BeginWave()
{
    const GameDatabase& database = *GameDatabase::Instance();
    m_LastDirection = nullptr;
    m_IsCompleted = false;
    m_DifficultyProgress = 0;
    m_ReinforceDifficulty = 0;
    m_SubAttackCounter = 0;
    m_AttackNumber = SaveGame::MyInstance()->GetProfile().AttackNumber;
    m_WaveNumber = database.WaveNumber();
    // With the default settings, attack 75 of 150 gives a factor of 0.5 and so 2 seconds between
    // enemies.
    m_SpawnInterval = Math::Lerp(MinSpawnInterval, MaxSpawnInterval, 1 - float(m_AttackNumber) / float(HardestAttack));

    // A plan is used again while its count is not above WaveLife. If that were 2, counts 0, 1 and
    // 2 would pass, and the start after them would draw a new plan.
    if (m_Buffer.AttackNumber == m_AttackNumber && m_Buffer.UseCount <= database.WaveLife) {
        ++m_Buffer.UseCount;
    } else {
        ResetBuffer();
        m_Buffer.AttackNumber = m_AttackNumber;
    }

    m_AttackDifficulty = database.GetAttackDifficulty(m_AttackNumber);
    m_BallanceDifficulty = database.GetBallanceDifficulty(m_AttackNumber);
    // Has to come last: planning the first sub-attack reads the numbers set above.
    NextAttack();
}

bool AttackManager::IsCompleted()
{
    m_IsCompleted = m_IsCompleted || (IsFullyPlanned() && IsAllSpawned());
    return m_IsCompleted;
}

bool AttackManager::IsAllSpawned() const
{
    return std::ranges::all_of(AllSpawners(), &AISpawner::IsAllSpawned);
}

void AttackManager::Update()
{
    if (m_CheckTW.IsEnabledAndOver()) {
        // Ended before the check, which may begin the watch again; the other way round would
        // cancel the new interval.
        m_CheckTW.End();
        CheckForNextAttack();
    }
}

void AttackManager::CheckForNextAttack()
{
    if (IsFullyPlanned())
        return;
    if (IsReinforcementDue())
        NextAttack();
    else
        m_CheckTW.Begin(CheckInterval);
}

// The pause runs from the first check that finds everyone released and enemies still alive, not
// from the last release. An empty field ends it early.
bool AttackManager::IsReinforcementDue()
{
    if (!IsAllSpawned())
        return false;
    if (ActorManager::EnemyAliveCount() < 1)
        m_DelayWaveTW.End();
    else if (!m_DelayWaveTW.IsEnabled())
        m_DelayWaveTW.Begin(m_Delay);
    return m_DelayWaveTW.IsOver() && DifficultyOfLivingEnemies() <= m_ReinforceDifficulty;
}

void AttackManager::NextAttack()
{
    EnemySound::Silent = false;
    m_DelayWaveTW.End();
    if (!ReplaySubAttack() && !DrawSubAttack())
        return;
    // Counted only when a sub-attack is on its way, since this is also the index at which
    // ReplaySubAttack looks for the next one.
    ++m_SubAttackCounter;
    if (!IsFullyPlanned())
        m_CheckTW.Begin(CheckInterval);
}

bool AttackManager::ReplaySubAttack()
{
    // The plan can be shorter than the attack, if play stopped partway. Past its end DrawSubAttack
    // takes over and appends.
    if (m_SubAttackCounter >= m_Buffer.SubAttacks->size())
        return false;
    const AttackBuffer::SubAttack& planned = m_Buffer.SubAttacks->at(m_SubAttackCounter);
    if (planned.Enemies->empty())
        return false;

    // Later draws must not repeat a replayed id: with the generator at 1 and a stored id of 7, the
    // next one drawn is 8.
    s_IdGenerator = std::max(*s_IdGenerator, *planned.Id);
    // Assigned, not added, because the stored progress already includes this sub-attack.
    m_DifficultyProgress = planned.DifficultyProgress;
    // Below 0 not even an empty field would be weak enough, and the attack would never go on.
    m_ReinforceDifficulty = std::max(*planned.ReinforceDifficulty, 0);

    AISpawner* spawner = GetSpawner(planned.SpawnerId);
    if (!spawner) {
        Log::Error("Can not find spawner. The stored plan names {}: the spawners' ids must be assigned and kept.",
                   *planned.SpawnerId);
        return false;
    }
    SubAttackData subAttack;
    subAttack.Id = planned.Id;
    subAttack.Enemies = planned.Enemies;
    SetSpawner(*spawner, subAttack);
    return true;
}

bool AttackManager::DrawSubAttack()
{
    const std::vector<AISpawner*> spawners = GetFreeSpawners();
    if (spawners.empty()) {
        Log::Warning("No spawner is open in wave {}", m_WaveNumber);
        return false;
    }
    AISpawner& spawner = *spawners[size_t(Utility::RandomIndex(spawners.size()))];
    // BudgetFor must see m_DifficultyProgress and m_LastDirection as the previous sub-attack left
    // them; both change below.
    const SubAttackData subAttack = CreateSubAttack(BudgetFor(spawner), m_AttackDifficulty);

    const GameDatabase& database = *GameDatabase::Instance();
    const float share = Random::Range(database.MinReinforcePercent, database.MaxReinforcePercent);
    m_DifficultyProgress += subAttack.Difficulty();
    // The percents act as plain fractions: a share of 0.25 and a balance of 90 give 22.
    m_ReinforceDifficulty = Math::FloorToInt(share * float(m_BallanceDifficulty));
    SetSpawner(spawner, subAttack);

    AttackBuffer::SubAttack& planned = m_Buffer.SubAttacks.Edit().emplace_back();
    planned.Id = subAttack.Id;
    planned.SpawnerId = spawner.Id;
    planned.ReinforceDifficulty = m_ReinforceDifficulty;
    planned.DifficultyProgress = m_DifficultyProgress;
    planned.Enemies = subAttack.Enemies;
    SaveBuffer();
    return true;
}

// For an attack of 1000 with a balance of 200, progress of 850 leaves 150, and the budget is 151.
// Earlier on, a factor of 1.25 gives 160, while a factor of 10 gives 20, which is raised to
// LeastBudget. The closing budget may be below that floor.
int AttackManager::BudgetFor(const AISpawner& spawner) const
{
    // Widened because progress replayed from a stored plan can be any int, and the subtraction
    // could overflow.
    const int64_t remaining = int64_t(m_AttackDifficulty) - m_DifficultyProgress;
    if (remaining < m_BallanceDifficulty)
        return int(remaining + 1);

    float factor = spawner.DifficultyFactor;
    // The first sub-attack of a wave has no last direction, so it does not count as a change.
    if (m_LastDirection && m_LastDirection != spawner.Direction)
        factor *= GameDatabase::Instance()->DirectionChangeFactor;
    return std::max(Math::FloorToInt(float(m_BallanceDifficulty) / factor), LeastBudget);
}

// The id is raised as unsigned, so that after the largest int it wraps to the smallest; signed
// overflow would be undefined.
SubAttackData AttackManager::CreateSubAttack(int budget, int attackDifficulty)
{
    SubAttackData subAttack;
    // The last id may come from a stored plan, and so be anything.
    s_IdGenerator = int(unsigned(*s_IdGenerator) + 1);
    subAttack.Id = s_IdGenerator;
    subAttack.Enemies = SubAttackComposer::Compose(budget, attackDifficulty);
    return subAttack;
}

void AttackManager::SetSpawner(AISpawner& spawner, const SubAttackData& subAttack)
{
    auto& feed = spawner.GetObject().Require<AISpawnerFeed>();
    feed.SetData(subAttack);
    spawner.SetEnabled(true);
    spawner.MaxAlive = NoAliveLimit;
    spawner.Interval = m_SpawnInterval;
    // Added, not set, because a spawner can be chosen again: after sub-attacks of 5 and 3 enemies
    // the count is 8.
    spawner.SpawnCount += subAttack.EnemyCount();

    m_LastDirection = spawner.Direction;
    // At the default factor, a spawner 60 metres from the origin makes a pause of 6 seconds.
    m_Delay = spawner.Distance * WaveDelayDistanceFactor;
    AttackSoundManager::Play(spawner.GetTransform().Position());
    GameEvents::RaiseSpawnerBegin(feed.CenterOfLocations());
}

// If two spawners share an id, the first in the present order is found, and GetFreeSpawners may
// change that order.
AISpawner* AttackManager::GetSpawner(int id) const
{
    for (const Ref<AISpawner>& spawner : AllSpawners())
        if (spawner->Id == id)
            return spawner.Get();
    return nullptr;
}

std::vector<AISpawner*> AttackManager::GetFreeSpawners()
{
    std::vector<AISpawner*> found;
    for (const Ref<AttackDirection>& direction : m_Directions) {
        direction->CalcPolygons();
        if (direction->Polygons < GameDatabase::Instance()->MaxPolygon)
            CollectFreeSpawners(*direction, found);
    }
    if (!found.empty())
        return found;

    // Every open road is crowded: take the least crowded.
    QuickSort(m_Directions, AttackDirectionComparer::Instance());
    // The sort relies on the first loop having updated Polygons for all directions. The first
    // direction here with a free spawner supplies all the candidates.
    for (const Ref<AttackDirection>& direction : m_Directions)
        if (found.empty())
            CollectFreeSpawners(*direction, found);
    return found;
}

// The wave limits are inclusive: 3 to 5 is open in waves 3, 4 and 5. A spawner still releasing is
// passed over, because SetData would replace the list it is working through.
void AttackManager::CollectFreeSpawners(const AttackDirection& direction, std::vector<AISpawner*>& found) const
{
    for (const Ref<AISpawner>& spawner : direction.Spawners)
        if (spawner->IsAllSpawned() && spawner->StartWave <= m_WaveNumber && m_WaveNumber <= spawner->EndWave)
            found.push_back(spawner.Get());
}

void AttackManager::DisableSpawners()
{
    for (const Ref<AISpawner>& spawner : AllSpawners())
        spawner->SetEnabled(false);
    // Without this the next check could start a sub-attack, and SetSpawner would enable a spawner
    // again.
    m_CheckTW.End();
}

// Clears the field and the spawners' counts but starts no sub-attack itself; BeginWave does that,
// and decides whether the plan is replayed.
void AttackManager::ReplayLastAttacks()
{
    for (const Ref<AISpawner>& spawner : AllSpawners()) {
        spawner->Reset();
        spawner->SpawnCount = 0;
    }
    ActorManager::KillAllEnemies(true);
    SetEnabled(true);
}

void AttackManager::ResetBuffer()
{
    m_Buffer = AttackBuffer::CreateAttackBuffer();
    // CreateSubAttack raises the id before using it, so the first one drawn after a reset is 2.
    s_IdGenerator = 1;
}

void AttackManager::LoadBuffer()
{
    if (!Prefs::Has(BufferKey))
        return;
    try {
        IO::SaveUtil::LoadXmlFromPrefs(m_Buffer, BufferKey);
    } catch (const IO::IOError& error) {
        Log::Error("Can not read the stored attack plan: {}", error.what());
        // A read that fails midway may leave the record partly filled, so it is replaced by an
        // empty plan.
        ResetBuffer();
    }
}

void AttackManager::SaveBuffer()
{
    IO::SaveUtil::SaveXmlToPrefs(m_Buffer, BufferKey);
}

}  // namespace Thalor::Game
