#pragma once

#include "engine/core/Event.h"
#include "framework/ai/Behavior.h"

#include <functional>

namespace Thalor::Framework::AI {

class Action;

using ActionHandler = std::function<BehaviorResult(Action& sender, const BehaviorParameterCollection& parameters)>;
using ActionBeginHandler = std::function<void(Action& sender, const BehaviorParameterCollection& parameters)>;

/// A leaf that does something, over as many frames as its handler answers Running.
class Action : public Behavior {
public:
    /// Raised when a run is cut short by another branch, a state change or a reset of the tree.
    Event<Action&> Reset;

    /// `begin` runs once per run, just before the first call of `handler`. Without a handler the action fails.
    Action(std::string name, ActionHandler handler, ActionBeginHandler begin = {});

    /// False during the first handler call of a run, true during the later ones.
    bool IsBegined() const { return m_IsBegined; }
    /// Seconds of game time since the run began; 0 when it has not.
    float ElapsedTime() const;

    bool IsLeaf() const override { return true; }
    void ResetBehavior(BehaviorTreeStatus& status) override;

    /// Calls the handler between passes and keeps its answer for the next pass.
    void UpdateImmediately(BehaviorTreeStatus& status);
    /// Drops the answer kept by UpdateImmediately.
    void ForgetUpdate() { m_AlreadyUpdated = false; }
    /// Ends the run because the tree leaves its state.
    void Interrupt();
    BehaviorResult Continue(BehaviorTreeStatus& status) { return Behave(status); }

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;
    virtual void OnReset();

private:
    BehaviorResult CallHandler(BehaviorTreeStatus& status, const BehaviorParameterCollection& parameters,
                               bool mayBegin);
    void SetBegined(bool isBegined);

    ActionHandler m_Handler;
    ActionBeginHandler m_BeginHandler;
    bool m_IsBegined = false;
    bool m_AlreadyUpdated = false;
    double m_StartTime = 0;
};

}  // namespace Thalor::Framework::AI
