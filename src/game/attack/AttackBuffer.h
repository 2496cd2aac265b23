#pragma once

#include "framework/io/Record.h"
#include "game/core/EnemyType.h"

namespace Thalor::Game {

/// The plan of the attack being played, which is stored so that dying or leaving does not draw easier enemies.
class AttackBuffer final : public Framework::IO::SavableRecord {
    template <class T>
    using Tracked = Framework::IO::Tracked<T>;

public:
    class SubAttack final : public Framework::IO::SavableRecord {
    public:
        Tracked<int32_t> Id;
        Tracked<int32_t> SpawnerId;
        Tracked<int32_t> ReinforceDifficulty;
        Tracked<int32_t> DifficultyProgress;  ///< Of the whole attack, this sub-attack included.
        /// In order of release. A stored list with a type that is not in the catalogue loads as an empty one.
        Tracked<std::vector<EnemyType>> Enemies;

        static SubAttack CreateSubAttack() { return {}; }

    private:
        void ListFields(Framework::IO::FieldList& fields) override;
        void OnLoaded() override;
    };

    Tracked<int32_t> AttackNumber;
    Tracked<std::vector<SubAttack>> SubAttacks;  ///< In the order in which they were drawn.
    Tracked<int32_t> UseCount;                   ///< How often the plan has been started again.

    static AttackBuffer CreateAttackBuffer() { return {}; }

private:
    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Game
