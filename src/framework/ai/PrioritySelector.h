#pragma once

#include "framework/ai/Composite.h"

namespace Thalor::Framework::AI {

enum class PriorityType : std::int32_t {
    HighestPriority = 0,  ///< Every pass starts at the first child, which may take over from a later one.
    RunningNode = 1,      ///< A running child is resumed without trying the earlier ones.
};

/// Tries its children in order until one succeeds or runs.
class PrioritySelector : public Composite {
public:
    PriorityType Priority = PriorityType::HighestPriority;

    explicit PrioritySelector(std::string name) : Composite(std::move(name)) {}

    CompositeType GetCompositeType() const override { return CompositeType::Priority; }

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;
};

/// The root of one of a tree's named states.
class BehaviorTreeState : public PrioritySelector {
public:
    using PrioritySelector::PrioritySelector;

    CompositeType GetCompositeType() const override { return CompositeType::State; }
};

}  // namespace Thalor::Framework::AI
