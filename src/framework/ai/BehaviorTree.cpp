/*
 * Drives a tree of named states, one pass at a time, through a status that its nodes share.
 * ChangeState only notes the destination; the next pass enters it, executes it and then resets
 * what that pass did not visit. Between due passes, Update can call the running actions alone, and
 * forces a pass once one of them finishes. Build must come first, as a pass needs a state to run.
 */
#include "framework/ai/BehaviorTree.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ai/TreeBuilder.h"

#include <stdexcept>
#include <utility>

namespace Thalor::Framework::AI {

BehaviorTree::BehaviorTree() : m_Status(this) {}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::Build()
{
    TreeBuilder builder(m_Nodes);
    for (BehaviorTreeState& state : CreateTree(builder)) {
        if (FindState(state.Name()))
            throw std::invalid_argument("Duplicate state " + state.Name());
        m_States.push_back(state);
    }
    if (m_States.empty())
        throw std::logic_error("You must provide at least one valid state");

    // Entered by the first pass; until then CurrentStateName is empty.
    ChangeState(DefaultState());
    Initialize();
}

BehaviorTreeState* BehaviorTree::FindState(std::string_view name) const
{
    for (BehaviorTreeState& state : m_States) {
        if (state.Name() == name)
            return &state;
    }
    return nullptr;
}

std::string_view BehaviorTree::CurrentStateName() const
{
    return m_CurrentState ? m_CurrentState->Name() : std::string_view();
}

void BehaviorTree::ChangeState(std::string_view destinationState)
{
    BehaviorTreeState* const destination = FindState(destinationState);
    if (!destination) {
        // A bad request cancels the one before it, except the default state's: without it there is none to stay in.
        if (m_CurrentState && !destinationState.empty())
            m_NextState = nullptr;
        throw std::invalid_argument("Invalid state");
    }
    if (destination == m_CurrentState)
        return;
    m_NextState = destination;
    m_Status.Interrupt();
}

void BehaviorTree::Update()
{
    // A handler may let go of the last other reference to the tree while this call still uses it.
    const auto keepAlive = shared_from_this();
    m_Status.Exception = nullptr;

    if (!IsPassDue()) {
        if (ContinuousUpdate)
            UpdateRunningActions();
        if (m_FinishedActions.empty())
            return;
    }
    ForceUpdate();

    for (Action* action : m_FinishedActions) {
        // Running here means that the pass has started the action anew, so it stays on the list.
        if (action->Result != BehaviorResult::Running)
            m_Status.RunningActions.Remove(*action);
        // An action the pass did not reach still keeps its answer, which a later visit would take
        // for a fresh one.
        action->ForgetUpdate();
    }
    m_FinishedActions.clear();
}

bool BehaviorTree::IsPassDue() const
{
    // With an interval of 0.5 and the last pass at 10, the next is due at 10.5, or at once when a
    // state change waits.
    return UpdateTimeInterval <= 0 || m_NextState || Time::Now() >= m_LastUpdateTime + UpdateTimeInterval;
}

void BehaviorTree::UpdateRunningActions()
{
    // By index, because a handler that resets the tree empties the list.
    for (std::size_t index = 0; index < m_Status.RunningActions.Count(); ++index) {
        const auto [action, parameters] = m_Status.RunningActions[index];
        m_Status.SetParameters(*parameters);
        // Cleared for each action, so that one's exception is not logged again for the next.
        m_Status.Exception = nullptr;
        action->UpdateImmediately(m_Status);
        LogException();

        // The handler's own call may have ended this run, for example by resetting the tree, so
        // the answer it gave afterwards is dropped.
        if (!m_Status.RunningActions.Contains(*action))
            action->Interrupt();
        else if (action->Result != BehaviorResult::Running)
            m_FinishedActions.push_back(action);
    }
}

void BehaviorTree::ForceUpdate()
{
    const auto keepAlive = shared_from_this();
    m_Reset = false;
    m_LastUpdateTime = Time::Now();

    if (m_NextState && m_NextState != m_CurrentState)
        EnterNextState();
    // Cleared before the nodes run, so that a change they ask for is kept for the next pass.
    m_NextState = nullptr;

    m_Status.Begin();
    m_CurrentState->Execute(m_Status);
    LogException();
    // Must follow Execute: before it, nodes still running would not yet carry this pass's number
    // and would be stopped.
    m_CurrentState->ResetBehavior(m_Status);
    OnUpdated();
}

void BehaviorTree::EnterNextState()
{
    // Fixed here, as a Reset listener called below may change m_NextState.
    BehaviorTreeState& next = *m_NextState;
    for (std::size_t index = 0; index < m_Status.RunningActions.Count(); ++index)
        m_Status.RunningActions[index].Action->Interrupt();
    m_Status.RunningActions.Clear();
    // With the actions ended, this stops what still runs above them, such as a decorator that
    // holds a key.
    ResetCurrentState();

    const std::string_view previousName = CurrentStateName();
    m_CurrentState = &next;
    OnStateChanged(previousName, next.Name());
}

/// A new pass that visits nothing leaves everything behind.
void BehaviorTree::ResetCurrentState()
{
    if (!m_CurrentState)
        return;
    m_Status.Begin();
    m_CurrentState->ResetBehavior(m_Status);
}

void BehaviorTree::Reset()
{
    const auto keepAlive = shared_from_this();
    // The flag goes up first, so a listener that calls Reset again does not start the stopping
    // over; the next pass lowers it.
    if (!std::exchange(m_Reset, true))
        ResetCurrentState();
    // ChangeState returns early when the default state is already current, which would leave an
    // older request waiting.
    m_NextState = nullptr;
    ChangeState(DefaultState());
}

void BehaviorTree::LogException()
{
    if (m_Status.Exception)
        Log::Guard([this] { std::rethrow_exception(m_Status.Exception); });
}

void BehaviorTree::OnStateChanged(std::string_view preState, std::string_view newState)
{
    StateChanged.Raise(*this, {preState, newState});
}

void BehaviorTree::OnUpdated()
{
    Updated.Raise(*this);
}

}  // namespace Thalor::Framework::AI
