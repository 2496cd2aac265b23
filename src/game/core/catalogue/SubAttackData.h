#pragma once

#include "game/core/EnemyType.h"

#include <vector>

namespace Thalor::Game {

/// The enemies that one spawner releases in one go, in order.
class SubAttackData {
public:
    int Id = 0;
    std::vector<EnemyType> Enemies;

    /// The giants and the two true dragons.
    static bool IsGiant(EnemyType type);

    int EnemyCount() const { return int(Enemies.size()); }
    int Difficulty() const;
    /// Readies the list for being run through again; one soldier stays when nobody else would. Only the first call
    /// acts.
    void RemoveGiants();

private:
    bool m_RemoveGiants = false;
};

}  // namespace Thalor::Game
