#pragma once

#include <string_view>

namespace Thalor::Framework::AI {

class BehaviorTreeState;
class BehaviorTreeStatus;

/// What nodes and owners see of a tree.
class IBehaviorTree {
public:
    virtual ~IBehaviorTree() = default;

    /// Asks for another state, which the next pass enters. Naming the current state does nothing at all; a name that
    /// no state has throws "Invalid state".
    virtual void ChangeState(std::string_view destinationState) = 0;
    /// Null until the first pass.
    virtual BehaviorTreeState* CurrentState() const = 0;
    virtual BehaviorTreeStatus& Status() = 0;
    /// The state entered first and after a reset.
    virtual std::string_view DefaultState() const = 0;
    /// Call once per frame.
    virtual void Update() = 0;
    /// Stops what is running and returns to the default state.
    virtual void Reset() = 0;
};

}  // namespace Thalor::Framework::AI
