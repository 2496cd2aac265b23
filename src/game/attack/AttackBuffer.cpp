/*
 * Names the fields under which an attack plan and its sub-attacks are stored, and checks the
 * enemies of a loaded one.
 */
#include "game/attack/AttackBuffer.h"

namespace Thalor::Game {

void AttackBuffer::SubAttack::ListFields(Framework::IO::FieldList& fields)
{
    fields("Id", Id);
    fields("SpawnerId", SpawnerId);
    fields("ReinforceDifficulty", ReinforceDifficulty);
    fields("DifficultyProgress", DifficultyProgress);
    fields("Enemies", Enemies);
}

// One unknown type empties the whole list. AttackManager does not replay a sub-attack without
// enemies, but draws one instead.
void AttackBuffer::SubAttack::OnLoaded()
{
    // The stored text can be edited, and these numbers index the catalogue.
    if (!std::ranges::all_of(*Enemies, IsInCatalogue))
        Enemies.Untracked().clear();
    SavableRecord::OnLoaded();
}

void AttackBuffer::ListFields(Framework::IO::FieldList& fields)
{
    fields("AttackNumber", AttackNumber);
    fields("SubAttacks", SubAttacks, &SubAttack::CreateSubAttack);
    fields("UseCount", UseCount);
}

}  // namespace Thalor::Game
