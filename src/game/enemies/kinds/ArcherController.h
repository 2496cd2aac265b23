#pragma once

#include "game/enemies/RangedEnemyController.h"

namespace Thalor::Game {

/// Lobs arrows on its way in, and stays at its stop distance, where it now and then changes its place.
class ArcherController : public RangedEnemyController {
public:
    Ref<Framework::Weapons::Weapon> Bow;
    float RepositionChance = 0;  ///< After each shot from the stop distance.

    /// Also brings the next stop nearer.
    void PauseWalk() override;
    void Shoot();
    void Reposition() { CirclePlayer(); }

protected:
    void Start() override;
};

class ArcherBehavior : public RangedEnemyBehavior {
public:
    struct StateNames : WalkerBehavior::StateNames {
        static constexpr std::string_view HitByPlayer = "HitByPlayer";
    };

    const Ref<ArcherController> Archer;

    explicit ArcherBehavior(ArcherController& archer) : RangedEnemyBehavior(archer), Archer(archer) {}

protected:
    StateList CreateTree(TreeBuilder& tree) override;

private:
    Placement Volley(TreeBuilder& tree);
};

}  // namespace Thalor::Game
