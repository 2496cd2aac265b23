#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework {

struct MoveTo {
    std::string Name;
    Ref<SceneObject> Object;
    Ref<Transform> Destination;
    bool UseRotation = false;
};

/// A numbered state of a scene: where things stand, and which are switched on.
class CheckPoint : public StaticBehaviour {
public:
    int Index = 0;
    std::vector<MoveTo> Moves;
    std::vector<Ref<SceneObject>> Deactivates;
    std::vector<Ref<SceneObject>> Activates;

    /// Applies the first active check point of that number, or warns that there is none.
    static void Apply(int checkPointIndex);

    /// Three-way, by Index.
    virtual int Compare(const CheckPoint& x, const CheckPoint& y) const;
    /// Moves, then deactivates, then activates.
    virtual void Apply();
};

}  // namespace Thalor::Framework
