/*
 * Keeps the list of seen ids free of repeats, pads the enemy list to its full length, and names
 * the fields of the stored record.
 */
#include "game/core/profile/Profile.h"

#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

void Profile::Validate()
{
    // Checked first, so a list that is long enough is not assigned again.
    if (EnemiesStartAttack->size() < EnemyStartCount)
        EnemiesStartAttack = SaveGame::CheckEnemyCount(EnemiesStartAttack);
}

bool Profile::HasId(int id) const
{
    return std::ranges::count(*Ids, id) > 0;
}

void Profile::AddId(int id)
{
    // Edit() is reached only when the list will really change; adding a known id leaves Ids
    // untouched.
    if (!HasId(id))
        Ids.Edit().push_back(id);
}

void Profile::RemoveId(int id)
{
    if (HasId(id))
        std::erase(Ids.Edit(), id);
}

void Profile::ListFields(Framework::IO::FieldList& fields)
{
    // The quoted names are the keys of the stored record, so renaming one would cut existing saves
    // off from that field.
    fields("UId", UserId);
    fields("GId", GoogleId);
    fields("E", Email);
    fields("XP", XP);
    fields("PreXPLevel", PreXPLevel);
    fields("PreWaveNumber", PreWaveNumber);
    fields.Xml("DB", Database);
    fields("TPT", TotalPlayTime);
    fields("LST", LastSaveGameTime);
    fields("LSD", LastSaveDateTime);
    fields("SWP", SelectedWP);
    fields("AN", AttackNumber);
    fields("VC", VideoCount);
    fields("Ad", AdDisable);
    fields("ND", NextDailyReward);
    fields("LGD", LastGetDailyDateTime);
    fields("ESA", EnemiesStartAttack);
    fields("FP", FingerPrint);
    fields("Ids", Ids);
    fields("Rated", Rated);
}

}  // namespace Thalor::Game
