/*
 * Calls a leaf's handler and keeps the action on the status's running list while the answer is
 * Running. UpdateImmediately can call the handler between passes; the next Behave then hands on
 * that answer instead of calling it again. A run cut short raises Reset through ResetBehavior or
 * Interrupt, while one that ends by its own answer does not.
 */
#include "framework/ai/Action.h"

#include "engine/core/Time.h"
#include "framework/ai/BehaviorTreeStatus.h"

#include <utility>

namespace Thalor::Framework::AI {

Action::Action(std::string name, ActionHandler handler, ActionBeginHandler begin)
    : Behavior(std::move(name), BehaviorType::Action), m_Handler(std::move(handler)), m_BeginHandler(std::move(begin))
{}

float Action::ElapsedTime() const
{
    return m_IsBegined ? static_cast<float>(Time::Now() - m_StartTime) : 0;
}

BehaviorResult Action::Behave(BehaviorTreeStatus& status)
{
    if (std::exchange(m_AlreadyUpdated, false)) {
        // A finished run leaves the list now, as this same pass may start another with other parameters.
        if (Result != BehaviorResult::Running)
            status.RunningActions.Remove(*this);
        SetBegined(Result == BehaviorResult::Running);
        return Result;
    }

    const BehaviorParameterCollection& parameters = status.Parameters();
    const BehaviorResult result = CallHandler(status, parameters, true);
    if (result == BehaviorResult::Running)
        status.RunningActions.Add(*this, parameters);
    else
        status.RunningActions.Remove(*this);
    return result;
}

void Action::UpdateImmediately(BehaviorTreeStatus& status)
{
    Result = CallHandler(status, status.Parameters(), false);
    m_AlreadyUpdated = true;
}

/// An exception counts as a Failure answer, so that the run ends as any other does.
BehaviorResult Action::CallHandler(BehaviorTreeStatus& status, const BehaviorParameterCollection& parameters,
                                   bool mayBegin)
{
    BehaviorResult result = BehaviorResult::Failure;
    try {
        if (mayBegin && !m_IsBegined && m_BeginHandler)
            m_BeginHandler(*this, parameters);
        if (m_Handler)
            result = m_Handler(*this, parameters);
    } catch (...) {
        status.Exception = std::current_exception();
    }
    SetBegined(result == BehaviorResult::Running);
    return result;
}

void Action::ResetBehavior(BehaviorTreeStatus& status)
{
    // Remove must also answer true, so an action no longer on the list raises no Reset here.
    if (IsLeftBehind(status) && status.RunningActions.Remove(*this)) {
        OnReset();
        Behavior::ResetBehavior(status);
    }
}

void Action::Interrupt()
{
    // Leaves the running list alone, since the tree may be walking it.
    if (Result == BehaviorResult::Running) {
        OnReset();
        Result = BehaviorResult::Failure;
    }
    // An answer kept from a finished run raises no Reset, but left in place it would stand in for
    // the next run's first call.
    m_IsBegined = false;
    m_AlreadyUpdated = false;
}

void Action::OnReset()
{
    // Cleared before the event, so listeners already see a run that is over, with an ElapsedTime
    // of 0.
    m_AlreadyUpdated = false;
    m_IsBegined = false;
    Reset.Raise(*this);
}

void Action::SetBegined(bool isBegined)
{
    // A run that goes on keeps its start: begun at 10 and asked at 12.5, ElapsedTime gives 2.5.
    if (isBegined && !m_IsBegined)
        m_StartTime = Time::Now();
    m_IsBegined = isBegined;
}

}  // namespace Thalor::Framework::AI
