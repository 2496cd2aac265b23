#pragma once

#include "framework/core/Controller.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Keeps its enemy's spawner sending companions for as long as the enemy lives. Put it only on the types that a
/// spawner's feed leaves out when it starts its list again, or they breed without end.
class EnemyDencity : public Component {
public:
    float Dencity = 4;  ///< How many the spawner keeps alive, this one included.

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Framework::Controller> m_Controller;
    Framework::TimeWatch m_ReinforceTW;
};

}  // namespace Thalor::Game
