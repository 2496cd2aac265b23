#pragma once

#include "framework/core/spawning/Spawner.h"
#include "game/core/catalogue/SubAttackData.h"

namespace Thalor::Game {

class AIPath;
class AttackDirection;

/// On each location of an AISpawnerFeed.
class AISpawnPoint : public Component {
public:
    Ref<AIPath> Path;  ///< What those who start here follow.
};

/// Hands out the enemies of a sub-attack in order. Asked for more, it starts again without the giants.
class AISpawnerFeed : public Framework::SpawnerFeed {
public:
    void SetData(SubAttackData subAttack);
    const SubAttackData& Attack() const { return m_Data; }

    /// Its user data is a Ref<AISpawnPoint>.
    std::optional<Framework::SpawnData> GetNext() override;

private:
    SubAttackData m_Data;
    size_t m_Index = 0;
    bool m_Finished = false;
};

/// Releases the sub-attacks that the AttackManager gives to the AISpawnerFeed on the same object.
class AISpawner : public Framework::Spawner {
public:
    int Id = -1;                 ///< Unique in the scene. Stored plans name it, so it must never change.
    float DifficultyFactor = 1;  ///< Divides the budget of its sub-attacks.
    int StartWave = 1;
    int EndWave = 99999;
    float Distance = 0;              ///< From the origin; measured at creation.
    Ref<AttackDirection> Direction;  ///< Set by the direction above.

protected:
    void OnCreate() override;
    void InitializeSpawnedObject(SceneObject& spawnedObj, const std::any& userData) override;
    /// An enemy is counted from the frame after its release. Releasing last in the frame means that no Update ever
    /// finds everyone released and nobody alive while the last one is still to be counted.
    int StepOrder() const override { return 1000; }
};

}  // namespace Thalor::Game
