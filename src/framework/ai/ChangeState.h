#pragma once

#include "framework/ai/Behavior.h"

namespace Thalor::Framework::AI {

/// Asks the tree for another state and succeeds. The rest of the pass is cut short.
class ChangeState : public Behavior {
public:
    ChangeState(std::string name, std::string destinationState);

    const std::string& DestinationState() const { return m_DestinationState; }

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;

private:
    std::string m_DestinationState;
};

}  // namespace Thalor::Framework::AI
