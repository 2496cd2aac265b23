#pragma once

#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

struct ChallengeLevel {
    int Count = 0;     ///< The progress to reach.
    int Diamonds = 0;  ///< The reward.
};

/// A long-running goal with several levels. The progress is its count, and the levels already rewarded are those of
/// its upgrade, so both are saved with the economy.
class ChallengeEntity : public Entity {
public:
    std::string AchievementId;  ///< Of the achievement that mirrors it; may be empty.
    std::string TitleKey;
    std::string DescFormatKey;  ///< Its text has the level's count as {0}.
    std::vector<ChallengeLevel> Levels;

    EntityUpgrade& Upgrade() const { return UpgradeOf(*this); }
    /// Whether the next reward can be collected.
    bool CanUpgrade() const;
    /// None once every level is collected.
    std::optional<ChallengeLevel> GetNextLevel() const;
};

}  // namespace Thalor::Game
