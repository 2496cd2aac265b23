#pragma once

#include "framework/ai/Composite.h"

namespace Thalor::Framework::AI {

/// A sequence that starts over when it is through, at most once per pass, until a child fails.
class LoopSelector : public Composite {
public:
    int LoopCount = 0;  ///< Cycles after which it succeeds; 0 or less loops without end.

    explicit LoopSelector(std::string name) : Composite(std::move(name)) {}

    CompositeType GetCompositeType() const override { return CompositeType::Loop; }
    void ResetBehavior(BehaviorTreeStatus& status) override;

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;

private:
    std::int64_t m_LoopCounter = 0;  ///< Cycles completed in the current run.
};

}  // namespace Thalor::Framework::AI
