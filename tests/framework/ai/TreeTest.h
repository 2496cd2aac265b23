#pragma once

#include "framework/ai/BehaviorTree.h"
#include "framework/ai/TreeBuilder.h"
#include "support/EngineTest.h"

namespace Thalor::Framework::AI {

using enum BehaviorResult;

/// Builds trees from scripted leaves, which write what happens to them into one line of text.
class TreeTest : public EngineTest {
protected:
    using Recipe = std::function<StateList(TreeBuilder&)>;

    /// The default state is "A".
    static std::shared_ptr<BehaviorTree> Grow(const Recipe& recipe) { return BehaviorTree::Create<RecipeTree>(recipe); }

    /// Gives these answers in turn, then repeats the last. Each call notes "name ", each reset "~name ".
    Action& Leaf(TreeBuilder& tree, const std::string& name, std::vector<BehaviorResult> answers)
    {
        auto& action = tree.Action(name, [=, this, calls = size_t(0)]() mutable {
            Trace += name + " ";
            return answers[std::min(calls++, answers.size() - 1)];
        });
        action.Reset.Add([=, this] { Trace += "~" + name + " "; });
        return action;
    }

    /// The trace of so many passes, each closed by the first letter of the state's answer.
    std::string Passes(BehaviorTree& tree, int count)
    {
        for (int pass = 0; pass < count; ++pass) {
            tree.ForceUpdate();
            Trace += fmt::format("{}|", ToString(tree.CurrentState()->Result).front());
        }
        return std::exchange(Trace, {});
    }

    /// The trace of so many frames, each closed by a bar.
    std::string Frames(BehaviorTree& tree, int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            RunFrames(1);
            tree.Update();
            Trace += "|";
        }
        return std::exchange(Trace, {});
    }

    std::string Trace;

private:
    class RecipeTree : public BehaviorTree {
    public:
        explicit RecipeTree(Recipe recipe) : m_Recipe(std::move(recipe)) {}
        std::string_view DefaultState() const override { return "A"; }

    private:
        StateList CreateTree(TreeBuilder& tree) override { return m_Recipe(tree); }

        Recipe m_Recipe;
    };
};

}  // namespace Thalor::Framework::AI
