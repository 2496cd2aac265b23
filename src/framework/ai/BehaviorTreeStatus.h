#pragma once

#include "framework/ai/Behavior.h"
#include "framework/ai/RunningActionCollection.h"

#include <exception>
#include <span>

namespace Thalor::Framework::AI {

class IBehaviorTree;

/// The context that a tree hands to every node of its passes.
class BehaviorTreeStatus {
public:
    /// How many edges one pass may execute, for every status made from now on.
    static inline int MaxSequenceLength = 200;

    std::exception_ptr Exception;  ///< The last error of the current pass.
    RunningActionCollection RunningActions;

    explicit BehaviorTreeStatus(IBehaviorTree* tree);

    IBehaviorTree* Tree() const { return m_Tree; }
    /// The number of the current pass; wraps round.
    std::uint32_t UpdateId() const { return m_UpdateId; }

    /// The parameters of the edge now being executed.
    const BehaviorParameterCollection& Parameters() const { return *m_Parameters; }
    void SetParameters(const BehaviorParameterCollection& parameters) { m_Parameters = &parameters; }

    /// Starts a pass.
    void Begin();

    /// Set once a state change is requested: composites then take no further children.
    bool IsInterrupted() const { return m_IsInterrupted; }
    void Interrupt() { m_IsInterrupted = true; }

    /// Resets what is running in and below `node`, even where the current pass has visited it.
    void Abandon(Behavior& node);

    /// The edges of the current pass in the order they ran.
    std::span<const BehaviorContainer* const> ExecutionSequence() const { return {m_Sequence.data(), m_SequenceCount}; }
    std::size_t SequenceCount() const { return m_SequenceCount; }
    /// Throws when the sequence is full.
    void RegisterForExecution(const BehaviorContainer& container);

    /// Logs the last pass as a numbered list.
    void LogExecutionSequence() const;
    /// Logs the last pass indented by depth.
    void LogExecutionSequenceTree() const;

private:
    void LogBranch(const Behavior& node, std::size_t depth, std::size_t& nextEntry) const;

    IBehaviorTree* m_Tree;
    const BehaviorParameterCollection* m_Parameters;
    std::uint32_t m_UpdateId = 0;
    bool m_IsInterrupted = false;
    std::vector<const BehaviorContainer*> m_Sequence;
    std::size_t m_SequenceCount = 0;
};

}  // namespace Thalor::Framework::AI
