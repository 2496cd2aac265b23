/*
 * Hands each child enemy entity its start difficulty at creation, and derives a wave's class count
 * from the Formula.
 */
#include "game/core/catalogue/EnemyClassEntity.h"

#include "framework/modules/LinearCurve.h"
#include "game/core/catalogue/EnemyEntity.h"

namespace Thalor::Game {

void EnemyClassEntity::OnCreate()
{
    Entity::OnCreate();
    // Must precede the loop, which reads this entry through FindStartDifficulty.
    if (!Enemies.empty())
        Enemies.front().StartDifficulty = 0;
    for (const EnemyEntity* enemy : GetObject().GetAllInChildren<EnemyEntity>())
        enemy->CountByDifficulty().StartDifficulty = FindStartDifficulty(enemy->Type);
}

float EnemyClassEntity::FindStartDifficulty(EnemyType enemy) const
{
    // Stays for an unlisted type, so IsEnable fails at ordinary difficulties.
    float least = std::numeric_limits<float>::max();
    for (const EnemyData& entry : Enemies)
        if (entry.Enemy == enemy)
            least = std::min(least, entry.StartDifficulty);
    return least;
}

int EnemyClassEntity::GetClassCount(int waveNumber) const
{
    const auto& classCountPerWave = GetObject().Require<Framework::Modules::Formula>();
    // Truncation turns 2.9 into 2; a result of 0 is raised to 1.
    return std::max(1, Math::TruncateToInt(classCountPerWave.GetMultiplierByLevel(waveNumber)));
}

}  // namespace Thalor::Game
