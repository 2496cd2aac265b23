/*
 * Keeps an upgrade's level in the database under its id, so the database must have been handed
 * down before a level is read or set.
 */
#include "framework/managers/economy/EntityUpgrade.h"

#include "framework/managers/economy/Database.h"

namespace Thalor::Framework::Managers {

int EntityUpgrade::CurrentLevel() const
{
    return GetDatabase()->GetUpgradeLevel(Id);
}

void EntityUpgrade::SetCurrentLevel(int level)
{
    GetDatabase()->SetUpgradeLevel(Id, std::clamp(level, 0, int(Levels.size())));
}

const EntityUpgrade::UpgradeLevel& EntityUpgrade::NextLevel() const
{
    if (!CanLevelUp())
        throw std::logic_error("upgrade has not any next levels");
    // The number of levels done is also the index of the next: 1 done gives Levels[1], the second
    // level.
    return Levels.at(size_t(CurrentLevel()));
}

}  // namespace Thalor::Framework::Managers
