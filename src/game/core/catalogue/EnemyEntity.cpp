/*
 * Works out enemy counts by difficulty and finds an enemy's templates by folder and type name.
 */
#include "game/core/catalogue/EnemyEntity.h"

#include "game/core/Resources.h"

namespace Thalor::Game {

int EnemyCountByDifficulty::GetCount(float difficulty) const
{
    if (!IsEnable(difficulty))
        return 0;
    // With the default fields, difficulty 150 gives 0.5, then 9 * 0.5 + 1 = 5.5, so 5 enemies.
    const float growth = Math::Clamp01((difficulty - StartDifficulty) / DeltaDifficulty);
    return Math::FloorToInt(float(MaxCount - StartCount) * growth + float(StartCount));
}

Template* EnemyEntity::Load(std::string_view folder) const
{
    return Resources::LoadTemplate(fmt::format("{}/{}", folder, NameOf(Type)));
}

}  // namespace Thalor::Game
