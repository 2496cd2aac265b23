/*
 * Puts a scene into a numbered state: the static Apply looks up the check point, and the virtual
 * one moves its objects and then switches objects off and on.
 */
#include "framework/core/scenes/CheckPoint.h"

#include "engine/scene/Scene.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework {

void CheckPoint::Apply(int checkPointIndex)
{
    const std::vector<CheckPoint*> points = Scenes::FindAll<CheckPoint>();
    const auto found = std::ranges::find(points, checkPointIndex, &CheckPoint::Index);
    if (found != points.end())
        (*found)->Apply();
    else
        Log::Warning("Could not find CheckPoint with index of {} to apply", checkPointIndex);
}

int CheckPoint::Compare(const CheckPoint& x, const CheckPoint& y) const
{
    // Comparing instead of subtracting cannot overflow for indices far apart.
    return int(x.Index > y.Index) - int(x.Index < y.Index);
}

void CheckPoint::Apply()
{
    for (const MoveTo& move : Moves) {
        // An entry that lacks either reference is skipped, and the rest still apply.
        if (!move.Object || !move.Destination)
            continue;
        Transform& moved = move.Object->GetTransform();
        moved.SetPosition(move.Destination->Position());
        if (move.UseRotation)
            moved.SetRotation(move.Destination->Rotation());
    }
    // Activation comes last, so an object in both lists ends up active.
    Utility::Activate(Deactivates, false);
    Utility::Activate(Activates, true);
}

}  // namespace Thalor::Framework
