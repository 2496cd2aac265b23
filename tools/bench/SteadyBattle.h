#pragma once

#include "common/Gunner.h"
#include "engine/core/Ref.h"

namespace Thalor::Engine {
class Runtime;
}
namespace Thalor::Game {
class AISpawner;
}

namespace Thalor::Bench {

/// The real battle by day, held at one intensity: enemies of every type in turn come down the road that the gun faces,
/// the fallen are replaced, and a quick-handed player who cannot die fights them as a person would, with a mini-gun
/// that never overheats. A gun that only swept the road would leave those that reach the post, fly over it or go round
/// it alive, and the field would soon stand still.
class SteadyBattle {
public:
    /// Loads the battle into a booted game, and runs it until the player has the controls.
    SteadyBattle(Runtime& runtime, int enemyCount);

    /// The player's input for the next frame.
    void Aim();
    /// Replaces the fallen, at most one in a frame. True when that released an enemy.
    bool Reinforce();

    int Kills() const;
    int Shots() const;

private:
    Gunner m_Gunner;
    Ref<Game::AISpawner> m_Spawner;
    int m_EnemyCount;
    double m_NextRelease = 0;
};

}  // namespace Thalor::Bench
