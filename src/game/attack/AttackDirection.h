#pragma once

#include "engine/scene/Component.h"
#include "framework/core/collections/Comparers.h"

namespace Thalor::Game {

class AISpawner;

/// One approach to the post, with the spawners below its object.
class AttackDirection : public Component {
public:
    std::vector<Ref<AISpawner>> Spawners;             ///< Found at creation.
    int StartWave = std::numeric_limits<int>::max();  ///< The earliest of its spawners.
    int Polygons = 0;                                 ///< What its living enemies weighed at the last CalcPolygons.

    void CalcPolygons();

protected:
    void OnCreate() override;
};

int ComparePolygons(const AttackDirection& x, const AttackDirection& y);
using AttackDirectionComparer = Framework::Comparer<AttackDirection, ComparePolygons>;

}  // namespace Thalor::Game
