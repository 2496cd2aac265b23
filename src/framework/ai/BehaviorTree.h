#pragma once

#include "engine/core/Event.h"
#include "framework/ai/BehaviorTreeStatus.h"
#include "framework/ai/IBehaviorTree.h"

#include <functional>
#include <memory>

namespace Thalor::Framework::AI {

class TreeBuilder;

using StateList = std::vector<std::reference_wrapper<BehaviorTreeState>>;

/// The names stay valid for as long as the tree lives.
struct ChangeStateEventArgs {
    std::string_view PreviousState;  ///< Empty when the first state is entered.
    std::string_view NextState;
};

/// A set of named states, one of them current. Update runs a full pass over that state now and then, and in the frames
/// between advances only the running actions.
///
/// Derive from it, write CreateTree (see TreeBuilder) and DefaultState, and make it with Create. Handlers may change
/// the state, reset the tree or drop their owner's pointer to it: the tree lives until the call returns.
class BehaviorTree : public IBehaviorTree, public std::enable_shared_from_this<BehaviorTree> {
public:
    bool ContinuousUpdate = true;     ///< Advance running actions between passes.
    float UpdateTimeInterval = 0.2f;  ///< Seconds of game time between passes; 0 or less makes every Update a pass.
    std::any UserData;                ///< Free for the game.

    Event<BehaviorTree&, const ChangeStateEventArgs&> StateChanged;
    Event<BehaviorTree&> Updated;  ///< Raised after each full pass.

    /// Constructs a tree and builds it, leaving its default state pending.
    template <class Tree, class... Args>
    static std::shared_ptr<Tree> Create(Args&&... args)
    {
        auto tree = std::make_shared<Tree>(std::forward<Args>(args)...);
        static_cast<BehaviorTree&>(*tree).Build();
        return tree;
    }

    ~BehaviorTree() override;

    const StateList& States() const { return m_States; }
    BehaviorTreeState* CurrentState() const override { return m_CurrentState; }
    /// Empty until the first pass.
    std::string_view CurrentStateName() const;
    BehaviorTreeStatus& Status() override { return m_Status; }

    void ChangeState(std::string_view destinationState) override;
    void Update() override;
    void Reset() override;
    /// Runs a full pass now.
    void ForceUpdate();

protected:
    BehaviorTree();

    /// Makes the nodes and returns the states: at least one, each with a name of its own.
    virtual StateList CreateTree(TreeBuilder& tree) = 0;
    /// Called once the tree is built.
    virtual void Initialize() {}
    virtual void OnStateChanged(std::string_view preState, std::string_view newState);
    virtual void OnUpdated();

private:
    void Build();
    BehaviorTreeState* FindState(std::string_view name) const;
    bool IsPassDue() const;
    void UpdateRunningActions();
    void EnterNextState();
    void ResetCurrentState();
    void LogException();

    std::vector<std::unique_ptr<Behavior>> m_Nodes;
    StateList m_States;
    BehaviorTreeState* m_CurrentState = nullptr;
    BehaviorTreeState* m_NextState = nullptr;  ///< A pending change.
    BehaviorTreeStatus m_Status;
    std::vector<Action*> m_FinishedActions;  ///< Those that finished between passes in the current Update.
    double m_LastUpdateTime = 0;
    bool m_Reset = true;  ///< No pass has run since the tree was built or reset.
};

}  // namespace Thalor::Framework::AI
