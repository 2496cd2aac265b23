#pragma once

#include "framework/core/Controller.h"

namespace Thalor::Framework::Gameplay {

enum class ActorType : int32_t { Player = 0, Enemy = 1, Friend = 2 };

/// Base of whoever takes part in a fight that the framework's ActorManager keeps track of.
class Actor : public Controller {
public:
    int Id = 0;  ///< Given in OnCreate, and unique within the run.

    virtual ActorType GetActorType() const = 0;
    /// Where others aim at it.
    virtual Vector3 TargetToShoot() const { return GetTransform().Position(); }
    /// An actor that does not work it out counts as the farthest.
    virtual float DistanceToPlayer() const { return std::numeric_limits<float>::max(); }

    /// One without a Health cannot die.
    bool IsDead() const;

protected:
    Actor() = default;

    void OnCreate() override;
};

}  // namespace Thalor::Framework::Gameplay
