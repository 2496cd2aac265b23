/*
 * Derives a weapon's wear and its repair task from the "Shoots" child.
 */
#include "game/core/catalogue/WeaponEntity.h"

#include "framework/managers/economy/Database.h"

namespace Thalor::Game {

float WeaponEntity::DamagePercent() const
{
    // The first branch caps wear beyond MaxShoot at 1; 2500 shots of 10000 give 0.25.
    return IsFullyDamaged() ? 1 : float(Shoots().Count()) / float(MaxShoot);
}

std::shared_ptr<Framework::Managers::Task> WeaponEntity::GetRepairTask() const
{
    return GetDatabase()->GetTaskById(Shoots().Id, RepairTag);
}

}  // namespace Thalor::Game
