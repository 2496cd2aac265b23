/*
 * Decides whether a challenge's next reward is due, from its count and upgrade level.
 */
#include "game/core/challenges/ChallengeEntity.h"

namespace Thalor::Game {

bool ChallengeEntity::CanUpgrade() const
{
    const std::optional<ChallengeLevel> next = GetNextLevel();
    return next && Upgrade().CanLevelUp() && Count() >= next->Count;
}

std::optional<ChallengeLevel> ChallengeEntity::GetNextLevel() const
{
    const int level = Upgrade().CurrentLevel();
    // The levels collected serve as the index: at 0 the next is Levels[0].
    return level >= 0 && level < std::ssize(Levels) ? std::optional(Levels[size_t(level)]) : std::nullopt;
}

}  // namespace Thalor::Game
