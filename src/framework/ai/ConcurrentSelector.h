#pragma once

#include "framework/ai/Composite.h"

namespace Thalor::Framework::AI {

enum class FailurePolicy : std::int32_t { FailOnOne = 0, FailOnAll = 1 };
enum class SuccessPolicy : std::int32_t { SucceedOnOne = 0, SucceedOnAll = 1 };

/// Runs all its children in every pass until its policies end it; children still running then are stopped.
class ConcurrentSelector : public Composite {
public:
    bool BreakOnConditionFailure = false;  ///< A failing condition fails the selector whatever the policies.
    AI::FailurePolicy FailurePolicy = AI::FailurePolicy::FailOnAll;
    AI::SuccessPolicy SuccessPolicy = AI::SuccessPolicy::SucceedOnAll;

    explicit ConcurrentSelector(std::string name) : Composite(std::move(name)) {}

    CompositeType GetCompositeType() const override { return CompositeType::Concurrent; }
    void ResetBehavior(BehaviorTreeStatus& status) override;

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;

private:
    BehaviorResult VisitChild(int index, BehaviorTreeStatus& status);
    bool HasSettled(int index) const;
    void ForgetExecutions();

    int m_SuccessCount = 0;
    int m_FailureCount = 0;
    std::vector<bool> m_ChildrenExecution;  ///< Per child: it has run during the current run of the selector.
};

}  // namespace Thalor::Framework::AI
