#pragma once

#include "framework/ai/Condition.h"

namespace Thalor::Framework::AI {

enum class DecoratorType : std::int32_t { Default = 0, AccessLimit = 1 };

/// Runs its one child when its condition holds. The condition is asked only at the start, not while the child runs.
class Decorator : public Behavior {
public:
    bool NeverFail = false;  ///< Turns every Failure into Success.

    /// Without a handler the child always runs.
    Decorator(std::string name, ConditionHandler handler);

    /// Null until a child is set.
    const BehaviorContainer* Child() const { return m_Child ? &*m_Child : nullptr; }
    /// Replaces the child; a null child changes nothing.
    virtual void SetChild(Behavior* child, BehaviorParameterCollection parameters = {});

    virtual DecoratorType GetDecoratorType() const { return DecoratorType::Default; }
    void ResetBehavior(BehaviorTreeStatus& status) override;

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;
    virtual BehaviorResult TraceChild(BehaviorTreeStatus& status);

private:
    ConditionHandler m_Handler;
    std::optional<BehaviorContainer> m_Child;
};

}  // namespace Thalor::Framework::AI
