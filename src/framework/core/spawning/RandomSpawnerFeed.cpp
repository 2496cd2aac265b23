/*
 * Draws a template by weight and pairs it with a place that the base class chooses. The weights
 * and their sum are copied from Objects on creation and on enabling, and GetNext uses the drawn
 * number as an index into Objects, so both lists must keep the same order and length.
 */
#include "framework/core/spawning/RandomSpawnerFeed.h"

#include "framework/core/Utility.h"

namespace Thalor::Framework {

std::optional<SpawnData> RandomSpawnerFeed::GetNext()
{
    if (Objects.empty())
        return std::nullopt;
    SpawnData data;
    GetNextLocation(data.Position, data.Rotation);
    data.Template = Objects.at(Utility::RandomByChance(m_Weights, m_TotalWeight)).Template;
    return data;
}

void RandomSpawnerFeed::RecalculateWeights()
{
    m_Weights.clear();
    m_TotalWeight = 0;
    for (const SpawnObject& object : Objects) {
        if (object.Weight < 0)
            throw std::out_of_range("weights: element weight must be greater than or equal to zero");
        m_Weights.push_back(object.Weight);
        m_TotalWeight += object.Weight;
    }
}

void RandomSpawnerFeed::OnCreate()
{
    SpawnerFeed::OnCreate();
    RecalculateWeights();
}

void RandomSpawnerFeed::OnEnable()
{
    SpawnerFeed::OnEnable();
    RecalculateWeights();
}

}  // namespace Thalor::Framework
