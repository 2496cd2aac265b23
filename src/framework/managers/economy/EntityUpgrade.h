#pragma once

#include "framework/managers/economy/DbItem.h"
#include "framework/managers/economy/Price.h"

namespace Thalor::Framework::Managers {

/// A path of levels that its parent entity can climb.
class EntityUpgrade : public DbItem {
public:
    struct UpgradeLevel {
        std::string Name;
        float Duration = 0;         ///< Seconds that the level takes to build.
        std::vector<Price> Prices;  ///< The kind of entity decides which one applies.
    };

    std::vector<UpgradeLevel> Levels;

    /// How many of the levels are done.
    int CurrentLevel() const;
    /// Clamped to the levels that there are.
    void SetCurrentLevel(int level);
    bool CanLevelUp() const { return CurrentLevel() < std::ssize(Levels); }
    /// Throws std::logic_error after the last level.
    const UpgradeLevel& NextLevel() const;
};

/// Tells tools which upgrades a kind of entity expects among its children. The kind declares one as a static member.
struct EntityUpgradeNamesAttribute {
    std::vector<std::string> Names;
};

}  // namespace Thalor::Framework::Managers
