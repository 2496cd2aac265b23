#pragma once

#include "framework/ai/Behavior.h"

#include <forward_list>

namespace Thalor::Framework::AI {

enum class CompositeType : std::int32_t {
    Sequence = 0,
    Concurrent = 1,
    Random = 2,
    Priority = 3,
    Loop = 4,
    State = 1000
};

/// A node with ordered children. Its kinds differ in which children run and what they answer together.
class Composite : public Behavior {
public:
    static constexpr int NoChild = -1;

    virtual CompositeType GetCompositeType() const = 0;

    /// A null child changes nothing.
    virtual void Add(Behavior* child, BehaviorParameterCollection parameters = {});
    /// Removes the first edge to `child`; true when there was one.
    virtual bool Remove(const Behavior* child);
    virtual void RemoveAll();

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws for a position outside the list.
    BehaviorContainer& operator[](int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    auto begin() const { return m_Children.begin(); }
    auto end() const { return m_Children.end(); }

    /// True when, among the direct children, `second` comes somewhere after `first`.
    bool IsInSequenceChild(const Behavior& first, const Behavior& second) const;

    /// The child at which the next pass resumes, or NoChild.
    int RunningChildIndex() const { return m_RunningChildIndex; }

    void ResetBehavior(BehaviorTreeStatus& status) override;

protected:
    explicit Composite(std::string name);

    /// Runs one child and remembers it if it goes on running.
    BehaviorResult RunChild(int index, BehaviorTreeStatus& status);
    /// Runs the children from the running one, or the first, for as long as they succeed.
    BehaviorResult RunInOrder(BehaviorTreeStatus& status);

    int m_RunningChildIndex = NoChild;

private:
    std::vector<BehaviorContainer*> m_Children;
    std::forward_list<BehaviorContainer> m_Edges;  ///< Also the removed ones, which a status may still point at.
};

}  // namespace Thalor::Framework::AI
