#pragma once

#include "framework/ai/Composite.h"

namespace Thalor::Framework::AI {

/// Runs its children in order, resumes at a running one and fails with the first that fails.
/// Cut short by a state change, it succeeds.
class SequenceSelector : public Composite {
public:
    explicit SequenceSelector(std::string name) : Composite(std::move(name)) {}

    CompositeType GetCompositeType() const override { return CompositeType::Sequence; }

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override { return RunInOrder(status); }
};

}  // namespace Thalor::Framework::AI
