/*
 * Classifies and weighs a sub-attack's enemies, and strips its giants once.
 */
#include "game/core/catalogue/SubAttackData.h"

#include "game/core/GameDatabase.h"

namespace Thalor::Game {

bool SubAttackData::IsGiant(EnemyType type)
{
    return EnemyClassEntity::GetClass(type) == EnemyClass::Giant || IsTrueDragon(type);
}

int SubAttackData::Difficulty() const
{
    return GameDatabase::Instance()->CalcDifficulty(Enemies);
}

void SubAttackData::RemoveGiants()
{
    // Sets the flag and tests its old value in one step, so later calls leave the list alone.
    if (std::exchange(m_RemoveGiants, true))
        return;
    std::erase_if(Enemies, IsGiant);
    if (Enemies.empty())
        Enemies.push_back(EnemyType::Soldier1);
}

}  // namespace Thalor::Game
