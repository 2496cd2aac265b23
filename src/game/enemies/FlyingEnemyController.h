#pragma once

#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

class AIFlying;

/// Base of the enemies that an AIFlying moves. Their tree runs after death too, and needs the state "Idle".
class FlyingEnemyController : public EnemyController {
public:
    static constexpr std::string_view IdleState = "Idle";

    Ref<AIFlying> Flying;  ///< On the same object; found at creation.

    /// A flyer idles by going on as it was.
    void StayIdle() {}

protected:
    void GetReferences() override;
    void Update() override;
};

}  // namespace Thalor::Game
