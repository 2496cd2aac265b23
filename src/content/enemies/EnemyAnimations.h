#pragma once

#include "engine/animation/StateMachine.h"
#include "game/core/EnemyType.h"

namespace Thalor::Content::Enemies {

inline constexpr int DeathClips = 3;
inline constexpr int FlinchClips = 2;

/// The state machine of a fighter of this type, made once in a run. A walker's gait is played at `pace` times the
/// rate at which it was animated.
std::shared_ptr<const StateMachine> AnimationsOf(Game::EnemyType type, float pace = 1);

/// Just its walk or its flight, for the preview.
std::shared_ptr<const StateMachine> ParadeOf(Game::EnemyType type, float pace);

}  // namespace Thalor::Content::Enemies
