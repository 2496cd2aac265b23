/*
 * Filters the physics callbacks by enabled state, tag and uses left, and passes the rest to the
 * virtual handlers.
 */
#include "framework/triggers/Trigger.h"

#include "engine/physics/Collider.h"

namespace Thalor::Framework::Triggers {

void Trigger::OnCreate()
{
    StaticBehaviour::OnCreate();
    TriggerCount = std::max(TriggerCount, 1);
}

bool Trigger::ReactsTo(const Collider& other) const
{
    return IsEnabled() && (Tags.empty() || std::ranges::find(Tags, other.GetObject().Tag) != Tags.end());
}

void Trigger::OnTriggerEnter(Collider& other)
{
    // The order matters: OnEnter runs only once the first two tests pass, and its result decides
    // whether a use may go. With a count of 1, the first accepted entry leaves 0.
    if (TriggerCount > 0 && ReactsTo(other) && OnEnter(other) && !Unlimite && !Tags.empty())
        --TriggerCount;
}

void Trigger::OnTriggerStay(Collider& other)
{
    if (ReactsTo(other))
        OnStay(other);
}

void Trigger::OnTriggerExit(Collider& other)
{
    if (TriggerCount > 0 && ReactsTo(other))
        OnExit(other);
}

}  // namespace Thalor::Framework::Triggers
