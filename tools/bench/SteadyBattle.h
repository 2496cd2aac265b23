#pragma once

#include "engine/core/Ref.h"

namespace Thalor::Engine {
class Runtime;
}
namespace Thalor::Game {
class AISpawner;
}

namespace Thalor::Bench {

/// The real battle by day, held at one intensity: enemies of every type in turn come down the road that the gun faces,
/// the fallen are replaced, and a player who cannot die sweeps them with a mini-gun that never overheats.
class SteadyBattle {
public:
    /// Loads the battle into a booted game, and runs it until the player has the controls.
    SteadyBattle(Runtime& runtime, int enemyCount);

    /// Readies the next frame. True when that released an enemy.
    bool Direct();

    int Kills() const;
    int Shots() const;

private:
    bool Reinforce();
    static void Fire();

    Ref<Game::AISpawner> m_Spawner;
    int m_EnemyCount;
    double m_NextRelease = 0;
};

}  // namespace Thalor::Bench
