#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Game {

/// For a bullet whose damage was dealt as it was fired. In slow motion, where its flight can be followed, the enemy
/// in its way shows the hit again when the bullet arrives.
class LastEnemyBullet : public Framework::StaticBehaviour {
protected:
    void OnEnable() override;
    void HookEvents() override;
    void UnhookEvents() override;

private:
    void Events_Cached();

    Vector3 m_Origin;
};

}  // namespace Thalor::Game
