/*
 * Builds the description of a state machine and holds the test that decides whether a condition is
 * met. Setters fill in a field and return the same object so that calls chain, while adding calls
 * return a reference to the new element. Transitions keep the address of their destination; this
 * and the returned references stay valid because appending to a deque moves none of its elements.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Model.h"

namespace Thalor::Engine {

namespace {

using HookAction = std::function<void(Animator&)>;

class ActionHook : public StateHook {
public:
    ActionHook(HookAction onEnter, HookAction onExit) : m_OnEnter(std::move(onEnter)), m_OnExit(std::move(onExit)) {}

    void OnEnter(Animator& animator, const AnimatorStateInfo&, int) override
    {
        // Calling an empty std::function throws, and the hooks made by State::OnEnter and
        // State::OnExit each have one empty side.
        if (m_OnEnter)
            m_OnEnter(animator);
    }

    void OnExit(Animator& animator, const AnimatorStateInfo&, int) override
    {
        if (m_OnExit)
            m_OnExit(animator);
    }

private:
    HookAction m_OnEnter;
    HookAction m_OnExit;
};

}  // namespace

bool StateMachine::Condition::HoldsFor(double value) const
{
    // Values of all parameter types are compared as doubles, which hold any 32-bit int exactly. A
    // trigger counts as fired at any value but 0.
    switch (Kind) {
    case Test::Equal: return value == Operand;
    case Test::Greater: return value > Operand;
    case Test::Less: return value < Operand;
    case Test::NotEqual:
    case Test::Fired: return value != Operand;
    }
    return false;
}

StateMachine::Transition& StateMachine::Transition::After(float share)
{
    ExitTime = share;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::Over(float seconds)
{
    Duration = seconds;
    return *this;
}

StateMachine::Transition& StateMachine::State::To(const State& destination)
{
    // CanRestart lets a state lead back to itself. AnyTo leaves it off, or a condition that stays
    // true would start its destination anew each frame.
    return Transitions.emplace_back(Transition{.Destination = &destination, .CanRestart = true});
}

StateMachine::State& StateMachine::State::Looping(bool loop)
{
    Loop = loop;
    return *this;
}

StateMachine::State& StateMachine::State::AtSpeed(float speed)
{
    Speed = speed;
    return *this;
}

StateMachine::State& StateMachine::State::AtGroundSpeed(float metresPerSecond)
{
    // Speed is the ratio of the two: with a GroundSpeed of 2, asking for 3 gives 1.5. Without a
    // clip or a ground speed the state plays at 1, which also avoids dividing by zero.
    return AtSpeed(Clip && Clip->GroundSpeed > 0 ? metresPerSecond / Clip->GroundSpeed : 1);
}

StateMachine::State& StateMachine::State::ScaledBy(FloatParameter factor)
{
    SpeedFactor = factor;
    return *this;
}

StateMachine::State& StateMachine::State::Drives(FloatParameter parameter, AnimationCurve curve)
{
    Curves.push_back({parameter, std::move(curve)});
    return *this;
}

StateMachine::State& StateMachine::State::OnEnter(std::function<void(Animator&)> action)
{
    return Hook<ActionHook>(std::move(action), HookAction());
}

StateMachine::State& StateMachine::State::OnExit(std::function<void(Animator&)> action)
{
    return Hook<ActionHook>(HookAction(), std::move(action));
}

StateMachine::State& StateMachine::Layer::AddState(std::string_view name, std::string_view clipName)
{
    if (!Machine->m_Model)
        throw std::logic_error(fmt::format("The state {} names a clip, but its machine has no model", name));
    return AddState(name, Machine->m_Model->Clip(clipName));
}

StateMachine::State& StateMachine::Layer::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip)
{
    // Names need to be unique only within their layer. The check comes before the count goes up,
    // so a refused name uses no index.
    if (std::ranges::find(States, AnimationId(name), &State::Name) != States.end())
        throw std::invalid_argument(fmt::format("The layer {} already has a state {}", Name, name));
    // Read ahead of the initializers below: they run in order, and the clip has been moved away by
    // the time Loop is set.
    const bool loop = clip && clip->Loop;
    // Indices run on across layers: if one layer has been given three states, the next layer's
    // first state gets 3. Idle in the layer Base has the full path Base.Idle.
    return States.emplace_back(
        State{Machine->m_StateCount++, name, fmt::format("{}.{}", Name, name), std::move(clip), loop});
}

StateMachine::State& StateMachine::Layer::AddEmptyState(std::string_view name)
{
    return AddState(name, std::shared_ptr<const AnimationClip>());
}

StateMachine::Transition& StateMachine::Layer::AnyTo(const State& destination)
{
    return AnyStateTransitions.emplace_back(Transition{.Destination = &destination});
}

StateMachine::Layer& StateMachine::Layer::MaskedTo(std::vector<std::string> branches)
{
    Branches = std::move(branches);
    return *this;
}

StateMachine::Layer& StateMachine::Layer::WithWeight(float weight)
{
    Weight = weight;
    return *this;
}

StateMachine::FloatParameter StateMachine::Float(std::string_view name, float initial)
{
    return {AddParameter(name, AnimatorParameterType::Float, initial)};
}

StateMachine::IntParameter StateMachine::Int(std::string_view name, int initial)
{
    return {AddParameter(name, AnimatorParameterType::Int, initial)};
}

StateMachine::BoolParameter StateMachine::Bool(std::string_view name, bool initial)
{
    return {AddParameter(name, AnimatorParameterType::Bool, initial)};
}

StateMachine::TriggerParameter StateMachine::Trigger(std::string_view name)
{
    return {AddParameter(name, AnimatorParameterType::Trigger, 0)};
}

int StateMachine::AddParameter(std::string_view name, AnimatorParameterType type, double initial)
{
    // All types share one set of names, so a Float and an Int cannot both be called Speed.
    if (std::ranges::find(m_Parameters, AnimationId(name), &Parameter::Id) != m_Parameters.end())
        throw std::invalid_argument(fmt::format("The machine already has a parameter {}", name));
    m_Parameters.push_back({name, type, initial});
    return static_cast<int>(m_Parameters.size()) - 1;
}

StateMachine::Layer& StateMachine::AddLayer(std::string name)
{
    // The layer keeps a pointer to this machine and reaches its model and state count through it,
    // so the machine must stay where it is.
    return m_Layers.emplace_back(Layer{this, std::move(name)});
}

}  // namespace Thalor::Engine
