/*
 * Resolves an entity's texts and its upgrade afresh at each call, keeping no copy.
 */
#include "game/core/catalogue/GameEntity.h"

#include "framework/core/localization/Localization.h"

namespace Thalor::Game {

std::string GameEntity::GetName() const
{
    return Framework::Localization::GetText(NameKey);
}

std::string GameEntity::GetDescription() const
{
    return Framework::Localization::GetText(DescKey);
}

EntityUpgrade& UpgradeOf(const Entity& entity)
{
    EntityUpgrade* upgrade = entity.GetUpgrade("Upgrade");
    // The path in the message tells which catalogue entry lacks its upgrade; past this point the
    // pointer can be dereferenced.
    if (!upgrade)
        throw std::logic_error(fmt::format("{} has no upgrade", Entity::GetPath(&entity)));
    return *upgrade;
}

}  // namespace Thalor::Game
