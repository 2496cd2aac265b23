#pragma once

#include "framework/core/spawning/SpawnerFeed.h"

namespace Thalor::Framework {

struct SpawnObject {
    std::string Name;
    Ref<Engine::Template> Template;
    float Weight = 1;
};

/// Draws templates by weight.
class RandomSpawnerFeed : public SpawnerFeed {
public:
    std::vector<SpawnObject> Objects;

    std::optional<SpawnData> GetNext() override;
    /// Call it after changing Objects. Throws std::out_of_range for a negative weight.
    void RecalculateWeights();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<float> m_Weights;
    float m_TotalWeight = 0;
};

}  // namespace Thalor::Framework
