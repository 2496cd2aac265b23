#pragma once

#include "framework/ai/Behavior.h"

#include <functional>

namespace Thalor::Framework::AI {

using ConditionHandler = std::function<bool(Behavior& sender, const BehaviorParameterCollection& parameters)>;

/// A leaf that succeeds when its handler says yes. Without a handler it fails.
class Condition : public Behavior {
public:
    bool Reverse = false;  ///< Succeed when the handler says no.

    Condition(std::string name, ConditionHandler handler);

    bool IsLeaf() const override { return true; }

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;

private:
    ConditionHandler m_Handler;
};

}  // namespace Thalor::Framework::AI
