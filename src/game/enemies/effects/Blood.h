#pragma once

#include "engine/scene/Template.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Leaves a pool of blood on level ground under a body, for as long as the body lies there.
class GroundBloodSpawner : public Component {
public:
    static constexpr Vector3 GroundOffset{0, 0.2f, 0};

    Ref<Transform> Target;  ///< An enemy's FireTarget replaces it; without either, the spine is looked for.
    std::vector<Ref<Template>> Prefabs;
    float Delay = 3;            ///< Seconds that the body gets to come to rest.
    bool SpawnOnAwake = false;  ///< Under itself whenever it is enabled, at the best quality with violence on.

    /// Does nothing while its last pool is still there.
    void Spawn();

protected:
    void OnEnable() override;
    void PhysicsUpdate() override;
    void OnDestroy() override;

private:
    Ref<SceneObject> m_Blood;
    Framework::TimeWatch m_TW;
};

/// Splashes the screen when its object appears near the post.
class ScreenBlood : public Component {
public:
    float Distance = 3;  ///< Metres from the world's origin, as seen from above.

protected:
    void OnEnable() override;
};

}  // namespace Thalor::Game
