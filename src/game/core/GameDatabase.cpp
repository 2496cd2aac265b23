/*
 * Collects the catalogue from the child objects once, then answers questions about waves, enemies,
 * prices and video offers from it and the active profile. The available enemies are worked out per
 * difficulty and cached until another difficulty is asked for or a profile is loaded. Working them
 * out also writes to the profile the attack at which each type first came, and later tiers and the
 * introduction of new enemies depend on that record.
 */
#include "game/core/GameDatabase.h"

#include "engine/core/Random.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {
namespace {

constexpr float SecondsPerMinute = 60;
/// A tier comes no sooner than this many attacks after the tier below it.
constexpr int AttacksBetweenTiers = 6;

}  // namespace

void GameDatabase::OnCreate()
{
    Database::OnCreate();
    // A second database, as when its scene is loaded again, removes itself before it touches the
    // shared instance.
    if (s_Instance)
        return GetObject().Destroy();

    s_Instance = this;
    GetObject().KeepAcrossLoads();
    FindEnemies();
    FindWeapons();
    for (ChallengeEntity* challenge : GetObject().GetAllInChildren<ChallengeEntity>())
        m_Challenges.emplace_back(challenge);
    // Converted in place, so this must run just once per object: 6 minutes become 360 seconds.
    MinDurationReducibleTaskByVideo *= SecondsPerMinute;
    MaxDurationOfFullSkipTaskByVideo *= SecondsPerMinute;
}

void GameDatabase::OnLoaded()
{
    // Another profile has met other enemies.
    m_CalcedDifficulty.reset();
}

void GameDatabase::FindEnemies()
{
    const std::vector<EnemyEntity*> enemies = GetObject().GetAllInChildren<EnemyEntity>();
    // Types serve as indices, so the entities must cover 0 to count - 1 without gaps or
    // duplicates. A type beyond that, such as X, makes at() throw.
    m_Enemies.resize(enemies.size());
    for (EnemyEntity* enemy : enemies)
        m_Enemies.at(size_t(enemy->Type)) = enemy;
}

void GameDatabase::FindWeapons()
{
    const std::vector<WeaponEntity*> weapons = GetObject().GetAllInChildren<WeaponEntity>();
    // The searches below need at least one element; without weapons both ids stay 0.
    if (weapons.empty())
        return;
    m_Weapons.assign(weapons.begin(), weapons.end());
    m_MinWeaponId = std::ranges::min(weapons, {}, &WeaponEntity::Id)->Id;
    m_MaxWeaponId = std::ranges::max(weapons, {}, &WeaponEntity::Id)->Id;
}

WeaponEntity* GameDatabase::GetPreviousWeapon(const WeaponEntity& weapon) const
{
    // Neighbours are found by id, so a gap in the ids also gives null.
    return weapon.Id > m_MinWeaponId ? Find<WeaponEntity>(weapon.Id - 1) : nullptr;
}

int GameDatabase::WaveNumber() const
{
    return AttackPerWave->GetLevel(float(SaveGame::MyInstance()->GetProfile().AttackNumber));
}

int GameDatabase::AttackInWave() const
{
    // The formula's index within the wave starts at 0, hence the 1 added.
    return AttackPerWave->GetIndex(float(SaveGame::MyInstance()->GetProfile().AttackNumber)) + 1;
}

int GameDatabase::GetAttackDifficulty(int attackNumber) const
{
    return Math::TruncateToInt(AttackDifficulty->Evaluate(attackNumber));
}

int GameDatabase::GetBallanceDifficulty(int attackNumber) const
{
    return Math::TruncateToInt(BallanceDifficulty->Evaluate(attackNumber));
}

int GameDatabase::VideoScore() const
{
    return Math::TruncateToInt(VideoReward->GetMultiplierByLevel(WaveNumber()));
}

const std::vector<EnemyType>& GameDatabase::GetAvailableEnemies(int difficulty)
{
    UpdateAvailability(difficulty);
    return m_AvailableEnemies;
}

const std::vector<EnemyClass>& GameDatabase::GetAvailableEnemyClasses(int difficulty)
{
    UpdateAvailability(difficulty);
    return m_AvailableEnemyClasses;
}

void GameDatabase::UpdateAvailability(int difficulty)
{
    // Stores the new difficulty and compares the old one in a single step. After a reset the
    // optional is empty and equals no number, so the lists are rebuilt.
    if (std::exchange(m_CalcedDifficulty, difficulty) == difficulty)
        return;

    m_AvailableEnemies.clear();
    m_AvailableEnemyClasses.clear();
    // Goes from the lowest type up, so a tier that is first marked in this pass already holds back
    // the one above it.
    for (const Ref<EnemyEntity>& enemy : m_Enemies) {
        // The difficulty is tested first, because IsEnemyAllowed marks the type as met and must
        // not run for one that the difficulty rules out.
        if (!enemy->CountByDifficulty().IsEnable(float(difficulty)) || !IsEnemyAllowed(enemy->Type))
            continue;
        m_AvailableEnemies.push_back(enemy->Type);
        // A class is listed once, however many of its tiers are available.
        if (std::ranges::count(m_AvailableEnemyClasses, enemy->Class) == 0)
            m_AvailableEnemyClasses.push_back(enemy->Class);
    }
}

bool GameDatabase::IsEnemyAllowed(EnemyType type)
{
    // The tier below is the previous index, as each class takes up a run of consecutive types.
    Profile& profile = SaveGame::MyInstance()->GetProfile();
    const auto index = size_t(type);
    const bool hasTierBelow = EnemyClassEntity::GetIndexInClass(type) != 0;
    // With the tier below met at attack 4, this one is refused at attack 9 (9 - 4 = 5) and allowed
    // at 10. The first tier of a class has no such wait.
    if (hasTierBelow && int64_t(profile.AttackNumber) - profile.EnemiesStartAttack->at(index - 1) < AttacksBetweenTiers)
        return false;

    // Zero or less means not met yet. Only the first time is written, so later attacks keep the
    // original number.
    if (profile.EnemiesStartAttack->at(index) <= 0)
        profile.EnemiesStartAttack.Edit()[index] = profile.AttackNumber;
    return true;
}

bool GameDatabase::IsEnemyIntroducedInThisAttack(EnemyType type) const
{
    const Profile& profile = SaveGame::MyInstance()->GetProfile();
    return profile.EnemiesStartAttack->at(size_t(type)) == profile.AttackNumber;
}

std::optional<EnemyType> GameDatabase::FindIntroducedEnemy()
{
    // Brings the marks in the profile up to date first, as the loop below only reads them.
    UpdateAvailability(GetAttackDifficulty(SaveGame::MyInstance()->GetProfile().AttackNumber));
    for (const EnemyType type : AllEnemyTypes)
        if (IsEnemyIntroducedInThisAttack(type))
            return type;
    return std::nullopt;
}

void GameDatabase::CalcInfo(EnemyType type, EnemyInfo& sums) const
{
    sums.Difficulty += GetEnemy(type).Difficulty;
    sums.Polygons += GetPolygon(type);
}

GameDatabase::EnemyInfo GameDatabase::GetInfo(std::span<const EnemyType> enemies) const
{
    EnemyInfo sums;
    for (const EnemyType type : enemies)
        CalcInfo(type, sums);
    return sums;
}

int GameDatabase::TimeToDiamond(float time) const
{
    // At the default rate 750 seconds are 12.5 minutes, or 2.5 diamonds, rounded down to 2. One
    // minute gives 0.2, which the minimum lifts to 1.
    return std::max(1, Math::FloorToInt(time / SecondsPerMinute * DiamondPerMinute));
}

bool GameDatabase::VideoChance(float taskDuration)
{
    // Written as a negated comparison so that NaN is turned down too.
    if (!(taskDuration > MinDurationReducibleTaskByVideo))
        return false;

    Profile& profile = SaveGame::MyInstance()->GetProfile();
    // With the defaults, 4 earlier offers leave a chance of 0.8, and from 19 on it stays at the
    // minimum of 0.05.
    const float chance = std::max(MinVideoChance, MaxVideoChance - VideoChanceReduceStep * float(profile.VideoCount));
    if (Random::Value() >= chance)
        return false;
    // Only an offer that is made counts; a failed draw leaves the next chance as it was.
    ++profile.VideoCount;
    return true;
}

}  // namespace Thalor::Game
