#pragma once

#include "framework/ai/BehaviorParameter.h"

#include <any>
#include <cstdint>
#include <string>

namespace Thalor::Framework::AI {

class BehaviorTreeStatus;

enum class BehaviorResult : std::int32_t { Failure = 0, Success = 1, Running = 2 };

enum class BehaviorType : std::int32_t { Action = 0, Condition = 1, Decorator = 2, Composite = 3, ChangeState = 4 };

/// How long a concurrent selector goes on running a child.
enum class ConcurrencyMode : std::int32_t { Unlimit = 0, UntilSuccess = 1, UntilFailure = 2 };

std::string_view ToString(BehaviorResult result);

/// A node of a behaviour tree. The tree owns its nodes, so one node may sit under several parents.
class Behavior {
public:
    ConcurrencyMode Concurrency = ConcurrencyMode::Unlimit;  ///< Read by the concurrent selector.
    float Weight = 1;                                        ///< Read by the random selector.
    BehaviorResult Result = BehaviorResult::Failure;         ///< Of the latest execution, wherever that was.
    std::any Tag;                                            ///< Free for the game.

    Behavior(const Behavior&) = delete;
    Behavior& operator=(const Behavior&) = delete;
    virtual ~Behavior() = default;

    const std::string& Name() const { return m_Name; }
    BehaviorType Type() const { return m_Type; }
    /// The number of the pass that last executed this node.
    std::uint32_t LastUpdateId() const { return m_LastUpdateId; }

    virtual std::string ToString() const { return m_Name; }
    virtual bool IsLeaf() const { return false; }

    /// Runs the node for one pass. An exception fails the node and is kept in the status.
    BehaviorResult Execute(BehaviorTreeStatus& status);

    /// Stops whatever an earlier pass left running, here and below, that the current pass has not visited.
    virtual void ResetBehavior(BehaviorTreeStatus& status);

protected:
    Behavior(std::string name, BehaviorType type);

    virtual BehaviorResult Behave(BehaviorTreeStatus& status) = 0;

    /// Running since an earlier pass, and not visited by the current one.
    bool IsLeftBehind(const BehaviorTreeStatus& status) const;

private:
    std::string m_Name;
    BehaviorType m_Type;
    std::uint32_t m_LastUpdateId = 0;
};

/// One edge of a tree: a node's place under a parent, with the parameters of that place.
class BehaviorContainer {
public:
    BehaviorResult Result = BehaviorResult::Failure;  ///< Of the latest execution through this edge.

    BehaviorContainer(Behavior& parent, Behavior* behavior, BehaviorParameterCollection parameters);

    const BehaviorParameterCollection& Parameters() const { return m_Parameters; }
    Behavior& GetBehavior() const { return *m_Behavior; }
    Behavior& Parent() const { return *m_Parent; }

    /// Hands this edge's parameters to the status, enters the execution sequence and runs the node.
    BehaviorResult Execute(BehaviorTreeStatus& status);

private:
    BehaviorParameterCollection m_Parameters;
    Behavior* m_Behavior;
    Behavior* m_Parent;
};

}  // namespace Thalor::Framework::AI
